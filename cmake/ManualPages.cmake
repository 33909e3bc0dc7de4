# The manual pages, installed after the programs they are about. Each names the documents where
# this installation puts them, also under a --prefix given at install time: its text holds the
# default place, /usr/local/share/doc/asm88.

function(asm88_install_manual_page name)
  install(CODE "set(ASM88_MAN_PAGE \"${PROJECT_SOURCE_DIR}/docs/${name}.1\")
set(ASM88_MAN_NAME \"${name}.1\")
set(ASM88_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
set(ASM88_MANDIR \"${CMAKE_INSTALL_MANDIR}\")")
  install(CODE [[
    set(docs "${ASM88_DOCDIR}")
    if(NOT IS_ABSOLUTE "${docs}")
      set(docs "${CMAKE_INSTALL_PREFIX}/${docs}")
    endif()
    set(page "${ASM88_MANDIR}/man1/${ASM88_MAN_NAME}")
    if(NOT IS_ABSOLUTE "${page}")
      set(page "${CMAKE_INSTALL_PREFIX}/${page}")
    endif()
    file(READ "${ASM88_MAN_PAGE}" text)
    string(REPLACE "/usr/local/share/doc/asm88" "${docs}" text "${text}")
    message(STATUS "Installing: $ENV{DESTDIR}${page}")
    file(WRITE "$ENV{DESTDIR}${page}" "${text}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${page}")
  ]])
endfunction()

asm88_install_manual_page(asm88)
if(TARGET run88)
  asm88_install_manual_page(run88)
  install(FILES docs/run88.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
