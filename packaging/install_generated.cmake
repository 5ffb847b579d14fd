# Run at install time (cpack or cmake --install) for one component: renders the icon's PNG
# sizes and gzips changelogs and manual pages into the install tree.
#   ICON, ICON_NAME: the brand's SVG and the name it is installed as (empty ICON: none)
#   GZIP_FILES: "source=destination.gz" pairs, destinations relative to the prefix
set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

if(ICON)
  find_program(_rsvg rsvg-convert)
  if(NOT _rsvg)
    message(FATAL_ERROR "rsvg-convert renders the icon's PNG sizes: install librsvg2-bin (scripts/deps does)")
  endif()
  foreach(size 48 64 128 256)
    set(_dir "${_root}/share/icons/hicolor/${size}x${size}/apps")
    file(MAKE_DIRECTORY "${_dir}")
    execute_process(COMMAND ${_rsvg} --width=${size} --height=${size} --format=png
      --output=${_dir}/${ICON_NAME}.png ${ICON} RESULT_VARIABLE _rc ERROR_VARIABLE _err)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "rsvg-convert could not render ${ICON} at ${size}: ${_err}")
    endif()
    file(CHMOD "${_dir}/${ICON_NAME}.png" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endforeach()
endif()

find_program(_gzip gzip REQUIRED)
foreach(_pair IN LISTS GZIP_FILES)
  string(REPLACE "=" ";" _pair "${_pair}")
  list(GET _pair 0 _from)
  list(GET _pair 1 _to)
  get_filename_component(_dir "${_root}/${_to}" DIRECTORY)
  file(MAKE_DIRECTORY "${_dir}")
  # -n: no name or time stamp inside, so the package does not change with the build time.
  execute_process(COMMAND ${_gzip} -9 -n -c ${_from} OUTPUT_FILE "${_root}/${_to}" RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${_from}")
  endif()
  file(CHMOD "${_root}/${_to}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
