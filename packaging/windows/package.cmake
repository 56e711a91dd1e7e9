# Makes the Windows folder (an install of the build, stripped), then the zip
# of it and the installer that puts it in place (see CMakeLists.txt).
# cmake -DBUILD= -DFOLDER= -DSTRIP= -DMAKENSIS= -DSCRIPT= -DVERSION= -DSETUP= -DICON= -DSIGNER=
#       -P package.cmake
# Signs where QUORVANE_SIGN_PKCS12 and QUORVANE_SIGN_PASSWORD_FILE are set.
set(stage ${BUILD}/${FOLDER})
file(REMOVE_RECURSE ${stage} ${BUILD}/${FOLDER}.zip ${BUILD}/${SETUP} ${BUILD}/${FOLDER}.zip.sha256
     ${BUILD}/${SETUP}.sha256)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage} --strip COMMAND_ERROR_IS_FATAL ANY
                OUTPUT_QUIET)
file(GLOB_RECURSE libraries ${stage}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${libraries} COMMAND_ERROR_IS_FATAL ANY)

set(signing "")
if(DEFINED ENV{QUORVANE_SIGN_PKCS12} OR DEFINED ENV{QUORVANE_SIGN_PASSWORD_FILE})
  if(NOT DEFINED ENV{QUORVANE_SIGN_PKCS12} OR NOT DEFINED ENV{QUORVANE_SIGN_PASSWORD_FILE})
    message(FATAL_ERROR "Signing needs both QUORVANE_SIGN_PKCS12 and QUORVANE_SIGN_PASSWORD_FILE")
  endif()
  set(signing -DSIGN=${SIGNER})
  file(GLOB programs ${stage}/*.exe)
  foreach(program IN LISTS programs)
    execute_process(COMMAND ${SIGNER} ${program} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

# What the installer puts in place and the uninstaller takes away again: the
# folder's files, each by name, and its folders, innermost first.
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install "")
set(uninstall "")
set(folders "")
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  file(TO_NATIVE_PATH "${file}" native)
  string(REPLACE "/" "\\" native "${file}")
  if(folder)
    string(REPLACE "/" "\\" nativefolder "${folder}")
    string(APPEND install "SetOutPath \"$INSTDIR\\${nativefolder}\"\nFile \"${stage}/${file}\"\n")
    list(APPEND folders ${nativefolder})
  else()
    string(APPEND install "SetOutPath \"$INSTDIR\"\nFile \"${stage}/${file}\"\n")
  endif()
  string(APPEND uninstall "Delete \"$INSTDIR\\${native}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  string(APPEND uninstall "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${BUILD}/installer/install-files.nsh "${install}")
file(WRITE ${BUILD}/installer/uninstall-files.nsh "${uninstall}")

execute_process(COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DOUTFILE=${BUILD}/${SETUP} -DLICENSE=${stage}/LICENSE.txt
                        -DFILES=${BUILD}/installer -DICON=${ICON} ${signing} ${SCRIPT} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${BUILD}/${FOLDER}.zip --format=zip ${FOLDER}
                WORKING_DIRECTORY ${BUILD} COMMAND_ERROR_IS_FATAL ANY)

# For download pages and package managers: "HASH  NAME", as sha256sum -c reads it.
foreach(made ${FOLDER}.zip ${SETUP})
  file(SHA256 ${BUILD}/${made} hash)
  file(WRITE ${BUILD}/${made}.sha256 "${hash}  ${made}\n")
endforeach()
