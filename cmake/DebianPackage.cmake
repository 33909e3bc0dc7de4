# The Debian package: "cpack -G DEB" in a build folder makes asm88_VERSION_ARCH.deb of whatever
# the install rules hold, with /usr as its prefix. Its dependencies are those of the programs in
# it, as dpkg-shlibdeps finds them (none for an asm88 linked statically; the emulator's and the
# disassembler's libraries for a program linked to them).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME asm88)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(ASM88_PACKAGE_MAINTAINER "asm88 developers" CACHE STRING
    "The Maintainer field of the Debian package: NAME <ADDRESS>")
set(CPACK_PACKAGE_CONTACT ${ASM88_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-pass assembler for Intel 8088 programs")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "asm88 reads an 8088 source PROG.ASM in one pass, shows a live listing\n"
    "while it reads, and writes PROG.COM, the memory image of the program as\n"
    "DOS loads a .COM file. With its manual page, its documentation and example\n"
    "programs, and highlighting for vim and for editors that read\n"
    "TextMate grammars (VS Code, Sublime Text, TextMate).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Debian keeps manual pages compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CompressManualPages.cmake)
include(CPack)
