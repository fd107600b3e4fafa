# SPDX-FileCopyrightText: 2026 The Glosso developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by check-install and check-deb: checks an install tree the way a desktop sees it.
# Sourced, not run.

# Pinned on purpose: the id names the launcher files, and changing it orphans what users have.
app_id="org.example.glosso"
mime_type="text/x-glosso-dictionary"
# Other programs' word lists it opens too, never as their default program.
import_types=(text/csv text/tab-separated-values application/x-kvtml)
icon_sizes=(16 22 24 32 48 64 128 256 512)
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
failures=0

fail()
{
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

need_tools()
{
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || {
      echo "FAIL: $tool is missing; scripts/install-deps installs it" >&2
      exit 1
    }
  done
}

# Value of KEY in the [Desktop Entry] group.
# The languages the desktop entry, MIME type and AppStream data are translated into.
languages=(de es fr ru)

desktop_value()
{
  awk -v key="$2" -F= '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; exit }
  ' "$1"
}

# Width and height from a PNG's IHDR chunk, or nothing when it is not a PNG.
png_size()
{
  local header
  header="$(od -An -tx1 -N24 "$1" | tr -d ' \n')"
  [ "${header:0:16}" = "89504e470d0a1a0a" ] || return 0
  echo "$((16#${header:32:8}))x$((16#${header:40:8}))"
}

# check_tree ROOT PREFIX VERSION: the files under ROOT as installed for PREFIX.
check_tree()
{
  local root="$1" prefix="$2" version="$3"
  local share="$root$prefix/share"
  local entry="$share/applications/$app_id.desktop"
  local metainfo="$share/metainfo/$app_id.metainfo.xml"

  [ -x "$root$prefix/bin/glosso" ] || fail "no program at $prefix/bin/glosso"

  if [ ! -f "$entry" ]; then
    fail "no desktop entry $app_id.desktop"
  else
    local out
    # Warnings and hints count too: they are printed, the exit code ignores them.
    if ! out="$(desktop-file-validate "$entry" 2>&1)" || [ -n "$out" ]; then
      fail "desktop-file-validate: $out"
    fi
    local exec path icon
    exec="$(desktop_value "$entry" Exec)"
    path="$(desktop_value "$entry" Path)"
    icon="$(desktop_value "$entry" Icon)"
    [ "$exec" = "glosso %f" ] || fail "Exec is '$exec', not 'glosso %f'"
    local lang key
    for lang in "${languages[@]}"; do
      for key in GenericName Comment Keywords; do
        [ -n "$(desktop_value "$entry" "$key[$lang]")" ] || fail "desktop entry has no $key[$lang]"
      done
      grep -q "<comment xml:lang=\"$lang\">" "$share/mime/packages/$app_id.xml" ||
        fail "MIME type has no $lang comment"
    done
    # Only the dictionary types: text/plain would offer Glosso for every text file.
    local types
    types="$mime_type;$(printf '%s;' "${import_types[@]}")"
    [ "$(desktop_value "$entry" MimeType)" = "$types" ] ||
      fail "MimeType is '$(desktop_value "$entry" MimeType)', not $types"
    [ "$icon" = "$app_id" ] || fail "Icon is '$icon', not $app_id"
    # The program finds its files in its working folder, which is Path.
    [ "$path" = "$prefix/share/glosso" ] || fail "Path is '$path', not $prefix/share/glosso"
    diff -r "$repo/data/Res" "$root$path/Res" >/dev/null ||
      fail "Path has no copy of data/Res, the default and the starter dictionaries, at Res"
    cmp -s "$root$path/Glosso.ico" "$repo/data/Glosso.ico" ||
      fail "Path has no copy of data/Glosso.ico at Glosso.ico"
  fi

  local size file
  for size in "${icon_sizes[@]}"; do
    file="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    if [ ! -f "$file" ]; then
      fail "no ${size}x${size} icon"
    elif [ "$(png_size "$file")" != "${size}x${size}" ]; then
      fail "${size}x${size} icon is '$(png_size "$file")' (empty: not a PNG)"
    fi
  done

  if [ ! -f "$metainfo" ]; then
    fail "no metainfo $app_id.metainfo.xml"
  else
    appstreamcli validate --no-net "$metainfo" >/dev/null 2>&1 ||
      fail "appstreamcli validate: $(appstreamcli validate --no-net "$metainfo" 2>&1)"
    # The tree check also matches the metainfo against the desktop entry it launches.
    appstreamcli validate-tree --no-net "$root$prefix" >/dev/null 2>&1 ||
      fail "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net "$root$prefix" 2>&1)"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
    local type
    for type in "$mime_type" "${import_types[@]}"; do
      grep -q "<mediatype>$type</mediatype>" "$metainfo" ||
        fail "metainfo provides no mediatype $type"
    done
    local lang
    # Each language of the program's window describes it in the menus and software centres.
    for lang in "${languages[@]}"; do
      grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "metainfo has no $lang summary"
    done
    local release
    release="$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)"
    [ "$release" = "$version" ] ||
      fail "newest release in the metainfo is '$release', the project is $version"
  fi

  local manual="$share/man/man1/glosso.1.gz"
  if [ ! -f "$manual" ]; then
    fail "no manual page man1/glosso.1.gz"
  else
    zcat "$manual" | grep -q "^\\.TH GLOSSO 1 .* \"glosso $version\"" ||
      fail "manual page is not for glosso $version: $(zcat "$manual" | grep '^\.TH')"
  fi
}

# check_mime ROOT PREFIX LOOKUP: builds the MIME database of the tree under ROOT, as a desktop
# does after an install, then asks Qt (LOOKUP: glosso_mimelookup), seeing only that tree,
# about dictionary names and others.
check_mime()
{
  local root="$1" prefix="$2" lookup="$3"
  local mime="$root$prefix/share/mime"
  if [ ! -f "$mime/packages/$app_id.xml" ]; then
    fail "no MIME package mime/packages/$app_id.xml"
    return
  fi
  local home out
  home="$(mktemp -d)"
  # Both see the tree alone. update-mime-database warns about a bad package on stderr, and
  # still succeeds.
  local env=(env LC_ALL=C.UTF-8 LANGUAGE= XDG_DATA_DIRS="$root$prefix/share"
    XDG_DATA_HOME="$home")
  if ! out="$("${env[@]}" update-mime-database "$mime" 2>&1)" || [ -n "$out" ]; then
    fail "update-mime-database: $out"
    rm -rf "$home"
    return
  fi
  # Stated, not implied: Qt and GLib would take any text/* type for text/plain anyway.
  grep -qx "$mime_type text/plain" "$mime/subclasses" ||
    fail "$mime_type is not declared a subclass of text/plain"

  # Dictionaries by any case of the extension, and names that only look like one.
  local dictionaries=(words.dct Words.DCT "my words.dct")
  local others=(words.txt words.dct.bak dct.txt words.dctx)
  local name line got_type comment
  for name in "${dictionaries[@]}" "${others[@]}"; do
    line="$("${env[@]}" "$lookup" "$name")" || true
    got_type="$(cut -f2 <<<"$line")"
    comment="$(cut -f3 <<<"$line")"
    if [ "$(cut -f1 <<<"$line")" != "$name" ]; then
      fail "no answer from $lookup for $name: '$line'"
    elif [[ " ${others[*]} " == *" $name "* ]]; then
      [ "$got_type" != "$mime_type" ] || fail "Qt takes $name for $mime_type"
    elif [ "$got_type" != "$mime_type" ]; then
      fail "Qt takes $name for '$got_type', not $mime_type"
    else
      # Without a comment Qt falls back to the type's name.
      [ -n "$comment" ] && [ "$comment" != "$mime_type" ] || fail "$mime_type has no comment"
    fi
  done
  # KDE's vocabulary documents, which shared-mime-info lacks.
  line="$("${env[@]}" "$lookup" words.kvtml)" || true
  [ "$(cut -f2 <<<"$line")" = application/x-kvtml ] ||
    fail "Qt takes words.kvtml for '$(cut -f2 <<<"$line")', not application/x-kvtml"
  # Never the default program: nothing but the types themselves is installed.
  [ -z "$(find "$root$prefix" -name '*mimeapps.list')" ] || fail "a mimeapps.list is installed"
  rm -rf "$home"
}
