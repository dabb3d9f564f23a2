# Lays out an installation medium in MEDIUM: Starter, Data/Norv_Chs, Data/Norv_Eng and the
# installed tree in Data/Norvel that both installers copy.
#   cmake -DBUILD_DIR=... -DSTARTER=... -DINSTALLERS=... -DMEDIUM=... -P make_medium.cmake
file(REMOVE_RECURSE ${MEDIUM})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${MEDIUM}/Data/Norvel
                        --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${STARTER} DESTINATION ${MEDIUM})
file(COPY ${INSTALLERS}/Norv_Chs ${INSTALLERS}/Norv_Eng DESTINATION ${MEDIUM}/Data)
