# The editors' files and the documents beside them, installed apart from the program's own rules.
#
# vim's files go where Debian's vim looks (share/vim/vimfiles is in its runtime path, so with the
# prefix /usr nothing more is needed); the VS Code extension and the TextMate grammar, which have
# no such place, go to share/asm88/editors.

install(FILES editors/vim/syntax/asm88.vim DESTINATION ${CMAKE_INSTALL_DATADIR}/vim/vimfiles/syntax)
install(FILES editors/vim/ftdetect/asm88.vim
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vim/vimfiles/ftdetect)
install(DIRECTORY editors/vscode editors/textmate DESTINATION ${CMAKE_INSTALL_DATADIR}/asm88/editors)

# The reference of the instruction forms, which the language reference links to, and the example
# programs.
install(FILES docs/instruction-forms.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES examples/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples FILES_MATCHING PATTERN "*.ASM"
        PATTERN expected EXCLUDE)
