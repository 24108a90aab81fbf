# The game finds its content at ../share/lindwood from its own program, so the prefix can be moved.
install(TARGETS lindwood DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/lindwood DESTINATION share)
install(FILES packaging/lindwood.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/share/lindwood/icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME lindwood.png)
install(FILES NOTICE.md packaging/OFL-1.1.txt DESTINATION share/doc/lindwood)
