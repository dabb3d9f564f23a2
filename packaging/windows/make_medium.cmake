# Lays out the Windows installation medium in MEDIUM: Starter.exe, and the installers
# Data/Norv_Chs.exe and Data/Norv_Eng.exe, which NSIS builds around the program folder with
# the definitions of DEFINES/Norv_Chs.nsh and DEFINES/Norv_Eng.nsh.
#   cmake -DBUILD_DIR=... -DMEDIUM=... -DSCRIPT=norvel.nsi -DDEFINES=... -DICON=norvel.ico
#         -DVERSION=... -P make_medium.cmake
find_program(MAKENSIS makensis REQUIRED)
set(payload ${BUILD_DIR}/medium-payload)
file(REMOVE_RECURSE ${MEDIUM} ${payload})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${payload} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${MEDIUM}/Data)
file(COPY ${payload}/Starter.exe DESTINATION ${MEDIUM})
foreach(name Norv_Chs Norv_Eng)
    execute_process(COMMAND ${MAKENSIS} -V2 -DPAYLOAD=${payload} -DOUTFILE=${MEDIUM}/Data/${name}.exe
                            -DDEFINES=${DEFINES}/${name}.nsh -DICON=${ICON} -DVERSION=${VERSION}
                            ${SCRIPT}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
