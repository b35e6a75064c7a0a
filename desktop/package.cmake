# The Debian package: `cpack -G DEB` in the release build packs what `cmake --install` installs,
# below /usr.
set(CPACK_PACKAGE_NAME lumeno)
set(CPACK_PACKAGE_VENDOR "lumeno maintainers")
set(CPACK_PACKAGE_CONTACT "lumeno maintainers <maintainers@lumeno.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "English study programs for Chinese-speaking learners (lumeno and Didede)")
set(CPACK_PACKAGE_DESCRIPTION
  "Two desktop programs for Chinese-speaking learners of English, with sample lessons.\n\
lumeno studies the lessons of an English textbook sentence by sentence: sentence browse with\n\
repeat and recording comparison, full-text reading, translation and fill-in drills, a dictation\n\
test and a review schedule, for several users on one computer.\n\
Didede is a click-to-read platform: every word on a textbook page can be clicked to hear its\n\
sentence, which is then studied in the program's study modes.\n\
Each user works on a copy of the sample content in ~/.local/share.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link come from dpkg-shlibdeps; what they load at run time it
# cannot see: libmpv (opened when the first player is made) and the fonts that draw the Chinese
# interface, the Western faces and the phonetic symbols.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libmpv2, fonts-arphic-uming, fonts-noto-cjk, fonts-liberation, fonts-dejavu-core")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake")
include(CPack)
