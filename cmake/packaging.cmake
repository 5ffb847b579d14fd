# Debian packages, one per component, made only on demand (`cmake --build DIR --target package`,
# or `cpack` in DIR):
#   app  - named after the brand's id: the program, its library (which holds the QML module),
#          desktop entry, icons, AppStream metainfo and manual page
#   shop - orvanta-shop: the demo shop as a system service
# Nothing else has an install rule: tests, benchmarks, the gallery and tools stay in the tree.

set(_pkg ${ORVANTA_APP_PACKAGE})
# The app's private library folder, multiarch where the system is: no ld.so path, so no
# ldconfig call in the package either.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(_private lib/${CMAKE_LIBRARY_ARCHITECTURE}/${_pkg})
else()
  set(_private lib/${_pkg})
endif()
set(_gen ${CMAKE_BINARY_DIR}/packaging)
set(_src ${PROJECT_SOURCE_DIR}/packaging)

# The release date of the metainfo and changelogs: the configure day, or SOURCE_DATE_EPOCH.
string(TIMESTAMP ORVANTA_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP ORVANTA_RELEASE_STAMP "%a, %d %b %Y %H:%M:%S +0000" UTC)

# Text from the brand going into XML.
foreach(_v ORVANTA_BRAND_NAME_EN ORVANTA_BRAND_NAME_FA ORVANTA_SERVER_BASE)
  string(REPLACE "&" "&amp;" _x "${${_v}}")
  string(REPLACE "<" "&lt;" _x "${_x}")
  string(REPLACE ">" "&gt;" _x "${_x}")
  set(${_v}_XML "${_x}")
endforeach()

# A licence text as the continuation lines of a copyright file.
function(_orvanta_dep5_text out file skip)
  file(STRINGS "${file}" _lines)
  list(SUBLIST _lines ${skip} -1 _lines)
  set(_text "")
  foreach(_l IN LISTS _lines)
    string(STRIP "${_l}" _t)
    if(_t STREQUAL "")
      string(APPEND _text " .\n")
    else()
      string(APPEND _text " ${_l}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" _text "${_text}")
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()
_orvanta_dep5_text(EXPAT_TEXT ${_src}/expat.txt 0)

# Files made in DIR at install time: PNG renders of the icon and gzipped changelogs and manual
# pages. The build itself needs none of them.
set(_install_script ${_src}/install_generated.cmake)

if(ORVANTA_BUILD_APP)
  # The program lives beside its library in the brand's private folder and is started as
  # /usr/bin/<package>, so two brands never claim the same program name.
  set_target_properties(orvanta PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS orvanta RUNTIME DESTINATION ${_private} COMPONENT app)
  install(TARGETS App LIBRARY DESTINATION ${_private} COMPONENT app)
  file(RELATIVE_PATH _program_link /usr/bin /usr/${_private}/orvanta)
  install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK \"${_program_link}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${_pkg}\" SYMBOLIC)"
    COMPONENT app)
  install(FILES ${ORVANTA_DESKTOP_ENTRY} DESTINATION share/applications COMPONENT app)
  install(FILES ${ORVANTA_BRAND_ICON} DESTINATION share/icons/hicolor/scalable/apps
    RENAME ${ORVANTA_BRAND_ID}.svg COMPONENT app)
  configure_file(${_src}/app.metainfo.xml.in ${_gen}/${ORVANTA_BRAND_ID}.metainfo.xml @ONLY)
  install(FILES ${_gen}/${ORVANTA_BRAND_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT app)

  _orvanta_dep5_text(OFL_TEXT ${PROJECT_SOURCE_DIR}/third_party/node_modules/@fontsource/vazirmatn/LICENSE 2)
  configure_file(${_src}/copyright-app.in ${_gen}/app/copyright @ONLY)
  install(FILES ${_gen}/app/copyright DESTINATION share/doc/${_pkg} COMPONENT app)
  set(ORVANTA_CHANGELOG_PACKAGE ${_pkg})
  configure_file(${_src}/changelog.in ${_gen}/app/changelog @ONLY)
  configure_file(${_src}/orvanta.1.in ${_gen}/app/orvanta.1 @ONLY)
  install(CODE "set(ICON \"${ORVANTA_BRAND_ICON}\")
    set(ICON_NAME \"${ORVANTA_BRAND_ID}\")
    set(GZIP_FILES \"${_gen}/app/changelog=share/doc/${_pkg}/changelog.gz;${_gen}/app/orvanta.1=share/man/man1/${_pkg}.1.gz\")
    include(\"${_install_script}\")" COMPONENT app)
endif()

if(TARGET orvanta-shop)
  # The demo brand's shop address names the service's port.
  set(ORVANTA_SHOP_PORT 8780)
  if(ORVANTA_SERVER_BASE MATCHES "^http://127\\.0\\.0\\.1:([0-9]+)$")
    set(ORVANTA_SHOP_PORT ${CMAKE_MATCH_1})
  endif()
  configure_file(${_src}/orvanta-shop.service.in ${_gen}/shop/orvanta-shop.service @ONLY)
  install(FILES ${_gen}/shop/orvanta-shop.service DESTINATION lib/systemd/system COMPONENT shop)
  configure_file(${_src}/copyright-shop ${_gen}/shop/copyright @ONLY)
  install(FILES ${_gen}/shop/copyright DESTINATION share/doc/orvanta-shop COMPONENT shop)
  install(FILES ${PROJECT_SOURCE_DIR}/server/README.md DESTINATION share/doc/orvanta-shop COMPONENT shop)
  set(ORVANTA_CHANGELOG_PACKAGE orvanta-shop)
  configure_file(${_src}/changelog.in ${_gen}/shop/changelog @ONLY)
  install(CODE "set(ICON \"\")
    set(GZIP_FILES \"${_gen}/shop/changelog=share/doc/orvanta-shop/changelog.gz;${_src}/orvanta-shop.1=share/man/man1/orvanta-shop.1.gz\")
    include(\"${_install_script}\")" COMPONENT shop)
endif()

# For scripts/package-check.
file(CONFIGURE OUTPUT ${_gen}/brand.env CONTENT "id=${ORVANTA_BRAND_ID}
package=${_pkg}
private_dir=${_private}
server_base=${ORVANTA_SERVER_BASE}
scheme=${ORVANTA_BRAND_SCHEME}
version=${PROJECT_VERSION}
")

set(CPACK_GENERATOR DEB)
# Debian ships programs without their debugging sections.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL)
if(ORVANTA_BUILD_APP)
  list(APPEND CPACK_COMPONENTS_ALL app)
endif()
if(TARGET orvanta-shop)
  list(APPEND CPACK_COMPONENTS_ALL shop)
endif()
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "${ORVANTA_BRAND_NAME_EN}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANTA_BRAND_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(ORVANTA_SERVER_BASE MATCHES "^https://")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORVANTA_SERVER_BASE}")
endif()

set(CPACK_DEBIAN_APP_PACKAGE_NAME ${_pkg})
set(CPACK_DEBIAN_APP_PACKAGE_SECTION net)
# Loaded by the QML engine at run time, so no library link names them: the modules the app's
# QML imports (and what they import in turn that Debian does not pull in), the SVG picture
# plug-in and the WebP and other picture formats shops serve. The web view stays optional:
# without it the live chat opens in the browser.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, \
qml6-module-qtquick-shapes, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, \
qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, \
qml6-module-qt5compat-graphicaleffects, libqt6svg6, qt6-image-formats-plugins")
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "qml6-module-qtwebview, qt6-wayland")
set(CPACK_COMPONENT_APP_DESCRIPTION "shopping app of ${ORVANTA_BRAND_NAME_EN}
The shop's own app: browse the front page the shop lays out, its categories
and products, search, keep a cart, check out and pay, follow orders, use the
wallet, read the shop's blog and talk to support. The interface is Persian
(right to left) or English, as the shop chooses.")

set(CPACK_DEBIAN_SHOP_PACKAGE_NAME orvanta-shop)
set(CPACK_DEBIAN_SHOP_PACKAGE_SECTION web)
set(CPACK_DEBIAN_SHOP_PACKAGE_DEPENDS adduser)
set(CPACK_DEBIAN_SHOP_PACKAGE_CONTROL_EXTRA "${_src}/shop/postinst;${_src}/shop/prerm;${_src}/shop/postrm")
set(CPACK_COMPONENT_SHOP_DESCRIPTION "demo shop server for the Orvanta app
Stands in for the shop's WordPress server: it answers the app's requests
from its own SQLite database, seeded with an invented shop, and serves the
pages the app opens in the browser. Runs as a systemd service under a user
of its own, with its database in /var/lib/orvanta-shop.")

include(CPack)
