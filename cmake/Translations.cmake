# The program's translations: translations/quorvane_LANGUAGE.ts, made and
# refreshed from the sources by scripts/update-translations (lupdate), and
# compiled here by lrelease (Debian's qt6-l10n-tools) into .qm files that the
# target carries as resources under :/translations. A cross build runs this
# machine's lrelease.
set(QUORVANE_LANGUAGES de es fr ja pt_BR)
find_program(QUORVANE_LRELEASE lrelease HINTS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)

function(add_program_translations target)
  set(compiled "")
  foreach(language en ${QUORVANE_LANGUAGES})
    set(source ${PROJECT_SOURCE_DIR}/translations/quorvane_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/quorvane_${language}.qm)
    add_custom_command(OUTPUT ${qm}
                       COMMAND ${QUORVANE_LRELEASE} -silent ${source} -qm ${qm}
                       DEPENDS ${source} COMMENT "Compiling the ${language} translation" VERBATIM)
    list(APPEND compiled ${qm})
  endforeach()
  set_source_files_properties(${compiled} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} translations PREFIX /translations BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
                   FILES ${compiled})
endfunction()

# Qt's own translations of its texts (its boxes' buttons, a text field's
# context menu) in the program's languages, from Debian's
# qt6-translations-l10n. Linux reads them where Qt is installed; on Windows
# they lie in translations/ beside the program, in the build folder as in
# the installed one.
set(QUORVANE_QT_TRANSLATIONS "")
foreach(language ${QUORVANE_LANGUAGES})
  set(qm /usr/share/qt6/translations/qtbase_${language}.qm)
  if(WIN32)
    if(NOT EXISTS ${qm})
      message(FATAL_ERROR "Qt's translation ${qm} is missing: scripts/install-deps windows installs it")
    endif()
    list(APPEND QUORVANE_QT_TRANSLATIONS ${qm})
  endif()
endforeach()

function(add_qt_translations_beside target)
  if(QUORVANE_QT_TRANSLATIONS)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/translations
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUORVANE_QT_TRANSLATIONS}
                               $<TARGET_FILE_DIR:${target}>/translations
                       VERBATIM)
  endif()
endfunction()
