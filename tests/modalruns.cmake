# Checks that every modal window of the program runs through the one modal
# run (platform/ui/modalrun.cpp), which closes what a closing window leaves
# open and lets the window manager hand the activation on: no other program
# file runs a dialog's own loop (`dialog.exec()`, `dialog->exec()`) or one of
# Qt's static dialogs, which run theirs (QMessageBox::question and its kin,
# QFileDialog::getOpenFileName and the other get... functions). A menu's or
# a drag's exec takes arguments and is no modal window; the application's
# own loop (QApplication::exec()) is called through the class.
set(layers listcore platform link grid controls editor)
set(modal_run "platform/ui/modalrun.cpp")
set(own_loop "[.>][ \t]*exec[ \t]*\\([ \t]*\\)")
set(static_dialog "Q(MessageBox::(question|warning|information|critical|about|aboutQt)|FileDialog::get[A-Za-z]+|InputDialog::get[A-Za-z]+|ColorDialog::getColor|FontDialog::getFont)[ \t]*\\(")

set(failures "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${ROOT}" "${source}")
    if(relative STREQUAL modal_run)
      continue()
    endif()
    file(STRINGS "${source}" lines REGEX "exec|Q[A-Za-z]+Dialog::|QMessageBox::")
    foreach(line IN LISTS lines)
      # What a comment says is not run.
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "${own_loop}" OR code MATCHES "${static_dialog}")
        string(APPEND failures "${relative}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Modal windows run around ${modal_run} (use platform::ui::RunModalLoop or ShowModal):\n${failures}")
endif()
