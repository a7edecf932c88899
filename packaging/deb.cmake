# The Debian packages, made by `cpack -G DEB` in a build folder (scripts/package does it from a
# Release build): pictavo from install component "app", and pictavo-plugin-dev from component
# "dev" (the plug-in SDK) when the build has one. Included by packaging/CMakeLists.txt.

set(CPACK_PACKAGE_NAME pictavo)
set(CPACK_PACKAGE_VENDOR "The Pictavo developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${deb_maintainer}")
set(CPACK_DEBIAN_PACKAGE_VERSION ${PICTAVO_DEB_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${deb_revision})
# pictavo_<version>-<revision>_<architecture>.deb, also for each component's package.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Installed with DESTDIR set, so the install code leaves the MIME and desktop databases to
# dpkg's triggers and the package needs no maintainer scripts.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The library dependencies come from the binaries (dpkg-shlibdeps); pictavo's recommended font,
# with Chinese glyphs for the captions, is a need no library shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app)
set(CPACK_DEBIAN_APP_PACKAGE_NAME pictavo)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS fonts-wqy-microhei)
# The first line is the synopsis; the lines stay under 80 characters, as dpkg shows them.
set(CPACK_DEBIAN_APP_DESCRIPTION "editor for small Windows icons
Pictavo paints icons of 16x16, 32x32 and 48x48 pixels on a zoomed canvas in
five layers, keeps several icons open at once, and saves icon files (.ico),
bitmaps and a layered file of its own (.cci). Filters written in a small
expression language, custom brushes and plug-in programs extend it; samples
of each come with it. Its menus and messages are in Chinese, and an English
language pack comes with it.

pictavo-cli, also in the package, reads, unpacks and builds icon files and
runs filters and brushes without a display.")

get_cmake_property(install_components COMPONENTS)
if(dev IN_LIST install_components)
    list(APPEND CPACK_COMPONENTS_ALL dev)
    set(CPACK_DEBIAN_DEV_PACKAGE_NAME pictavo-plugin-dev)
    set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
    # Static libraries and headers: the dependencies are those of building against them.
    set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS qt6-base-dev)
    set(CPACK_DEBIAN_DEV_DESCRIPTION "library for writing Pictavo plug-ins in C++
A Pictavo plug-in is a program of its own that exchanges pictures with the
editor. This package holds the plug-in library with its headers and the CMake
package PictavoPlugin: find_package(PictavoPlugin) and linking Pictavo::Plugin
are all a plug-in built with Qt 6 needs.")
    install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${data_dir}/doc/pictavo-plugin-dev COMPONENT dev)
endif()

include(CPack)
