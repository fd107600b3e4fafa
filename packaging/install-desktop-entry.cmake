# Runs at install time, from the install code in CMakeLists.txt.
foreach(var glosso_data_subdir glosso_applications_dir)
  if(NOT IS_ABSOLUTE "${${var}}")
    set(${var} "${CMAKE_INSTALL_PREFIX}/${${var}}")
  endif()
endforeach()
set(glosso_data_dir "${glosso_data_subdir}")

# One scratch file per destination, so parallel installs into different prefixes do not race.
string(MD5 glosso_key "$ENV{DESTDIR}|${glosso_applications_dir}|${glosso_data_dir}")
set(glosso_entry "${glosso_scratch_dir}/${glosso_key}/${glosso_app_id}.desktop")
configure_file("${glosso_desktop_template}" "${glosso_entry}" @ONLY)
file(INSTALL DESTINATION "${glosso_applications_dir}" TYPE FILE FILES "${glosso_entry}")
