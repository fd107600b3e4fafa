# SPDX-FileCopyrightText: 2026 The Glosso developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, from the install code in CMakeLists.txt.
foreach(var glosso_data_subdir glosso_applications_dir)
  if(NOT IS_ABSOLUTE "${${var}}")
    set(${var} "${CMAKE_INSTALL_PREFIX}/${${var}}")
  endif()
endforeach()
set(glosso_data_dir "${glosso_data_subdir}")

# A scratch copy per destination, so parallel installs into different places do not race,
# removed again so repeated installs leave nothing behind in the build.
string(MD5 glosso_key "$ENV{DESTDIR}|${glosso_applications_dir}|${glosso_data_dir}")
set(glosso_scratch "${glosso_scratch_dir}/desktop-entry-${glosso_key}")
configure_file("${glosso_desktop_template}" "${glosso_scratch}/${glosso_app_id}.desktop" @ONLY)
file(INSTALL DESTINATION "${glosso_applications_dir}" TYPE FILE
  FILES "${glosso_scratch}/${glosso_app_id}.desktop")
file(REMOVE_RECURSE "${glosso_scratch}")
