# SPDX-FileCopyrightText: 2026 The Glosso developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack settings for the Debian package; scripts/package builds it.
set(CPACK_PACKAGE_NAME glosso)
set(CPACK_PACKAGE_VENDOR "Glosso developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary trainer for word pairs from a dictionary file")
set(CPACK_PACKAGE_CONTACT "Glosso developers <glosso@example.org>")
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_STRIP_FILES ON)

# The package installs under /usr whatever prefix this build was configured with. CPack
# stages it through DESTDIR, so the desktop entry, written at install time, sees /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_PACKAGE_NAME glosso)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GLOSSO_HOMEPAGE}")
# CPack puts the summary in front of this as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Glosso reads a dictionary of word pairs from a plain text file and drills you
in two ways: a write test, where you type the translation of the word shown,
and a multiple choice test with four buttons. Both count right and wrong
answers and never ask a word again once it was answered right.
.
Dictionaries may be UTF-8, UTF-16 or an older single-byte code page. The
program writes a file only when you save a dictionary or change an option.
It comes with short themed word
lists from English into German, French, Spanish and Russian, and its window
speaks these languages too.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, where shlibdeps cannot see them. xcb, offscreen
# and the ICO reader come with libqt6gui6; Wayland is a separate package, and without it Qt
# falls back to xcb.
# Qt's speech engines are plugins too: speech-dispatcher with eSpeak NG brings voices for
# the languages of the starter lists and many more, offline.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-liberation, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")
# Qt's own translations (file dialog, message-box buttons) are data files Qt loads by name.
# The window's design is measured in Times New Roman, whose widths Liberation Serif shares.
# The review log is read and written through Qt SQL's SQLite driver, a plugin too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6sql6-sqlite")

include(CPack)
