# The Debian package: "cpack -G DEB" in a build folder makes asm88_VERSION_ARCH.deb of whatever
# the install rules hold, with /usr as its prefix. Its dependencies are those of the programs in
# it, as dpkg-shlibdeps finds them (none for an asm88 linked statically; the emulator's and the
# disassembler's libraries for a program linked to them).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME asm88)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# An address under .invalid, the name kept for no real host, until the one who makes the package
# gives their own.
set(maintainer "asm88 developers <asm88@asm88.invalid>")
set(ASM88_PACKAGE_MAINTAINER ${maintainer} CACHE STRING
    "The Maintainer field of the Debian package: NAME <ADDRESS>")
# The default of earlier versions had no address, which Debian's tools refuse.
if(ASM88_PACKAGE_MAINTAINER STREQUAL "asm88 developers")
  set_property(CACHE ASM88_PACKAGE_MAINTAINER PROPERTY VALUE ${maintainer})
endif()
set(CPACK_PACKAGE_CONTACT ${ASM88_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-pass assembler for Intel 8088 programs")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "asm88 reads an 8088 source PROG.ASM in one pass, shows a live listing\n"
    "while it reads, and writes PROG.COM, the memory image of the program as\n"
    "DOS loads a .COM file. With its manual page, its documentation and example\n"
    "programs, and highlighting for vim and for editors that read\n"
    "TextMate grammars (VS Code, Sublime Text, TextMate).")
if(TARGET run88)
  string(CONCAT CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}\n"
      ".\n"
      "run88 runs such a program in the terminal, on an emulated 8088 with the\n"
      "DOS and BIOS services that small programs use, and can trace it\n"
      "instruction by instruction in the lines of its own listing.")
endif()
# The package's copyright file, which Debian asks of every package.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Debian keeps manual pages compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CompressManualPages.cmake)
include(CPack)
