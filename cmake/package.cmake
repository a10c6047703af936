# The Debian package of the program (`make package`: cpack with the CPackConfig.cmake this
# writes), made from the install rules of the components `program` and `thumbnailer`.
# Its Depends come from dpkg-shlibdeps over the installed programs, so that installing the
# package on a fresh Debian brings in every library they link; the fonts the program draws
# with are read from Debian's font packages at run time, which no library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME moriv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kelvara)
set(CPACK_PACKAGE_CONTACT Kelvara)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Go game review with KataGo")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Moriv.AI reviews Go games with the KataGo engine: it judges every move, picks out the
moves that mattered and offers other moves to explore. It opens SGF, GIB, NGF and UGF
records, fetches games from Go servers, and installs KataGo and its networks.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://moriv.kelvara.com)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-mono")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, libgl1-mesa-dri, xdg-desktop-portal")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL program thumbnailer)
set(CPACK_PACKAGE_FILE_NAME "moriv_${PROJECT_VERSION}")
# cpack installs what is built: `make package` builds the package's programs and files alone
# (the target moriv_package_files) rather than the folder's every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

add_custom_target(moriv_package_files)
add_dependencies(moriv_package_files moriv moriv-thumbnailer moriv_desktop_files)
