# Compiles one language's help pages into a compiled help file with chmcmd. The contents
# come from the list of links on index.html, in its order.
#   cmake -DCHMCMD=... -DPAGES=dir -DWORK=dir -DOUTPUT=x.chm -DTITLE=... -DLANGUAGE_ID=...
#         -DCODEPAGE=GBK|"" -P compile_help.cmake
# The viewer reads the contents and the title in the system's code page, so CODEPAGE
# converts them from UTF-8; the pages say their own charset.
file(REMOVE_RECURSE ${WORK})
file(COPY ${PAGES}/ DESTINATION ${WORK})

file(READ ${WORK}/index.html index)
string(REGEX MATCHALL "<li><a href=\"[^\"]+\">[^<]+</a>" links "${index}")
set(entries "")
foreach(link IN LISTS links)
    string(REGEX REPLACE "<li><a href=\"([^\"]+)\">([^<]+)</a>" "\\1" page "${link}")
    string(REGEX REPLACE "<li><a href=\"([^\"]+)\">([^<]+)</a>" "\\2" name "${link}")
    string(APPEND entries "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${name}\">"
                          "<param name=\"Local\" value=\"${page}\"></OBJECT>\n")
endforeach()
file(WRITE ${WORK}/contents.hhc
     "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML><BODY>\n<UL>\n"
     "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${TITLE}\">"
     "<param name=\"Local\" value=\"index.html\"></OBJECT>\n${entries}</UL>\n</BODY></HTML>\n")

file(GLOB_RECURSE files RELATIVE ${WORK} ${WORK}/*.html ${WORK}/*.css ${WORK}/*.png)
list(SORT files)
list(JOIN files "\n" file_list)
get_filename_component(chm_name ${OUTPUT} NAME)
file(WRITE ${WORK}/project.hhp
     "[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=${chm_name}\n"
     "Contents file=contents.hhc\nDefault topic=index.html\nDisplay compile progress=No\n"
     "Full-text search=Yes\nLanguage=${LANGUAGE_ID}\nTitle=${TITLE}\n\n[FILES]\n${file_list}\n")

if(CODEPAGE)
    foreach(name contents.hhc project.hhp)
        execute_process(COMMAND iconv -f UTF-8 -t ${CODEPAGE} ${name}
                        WORKING_DIRECTORY ${WORK} OUTPUT_FILE ${name}.converted
                        COMMAND_ERROR_IS_FATAL ANY)
        file(RENAME ${WORK}/${name}.converted ${WORK}/${name})
    endforeach()
endif()

execute_process(COMMAND ${CHMCMD} --verbosity 0 project.hhp WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/${chm_name})
    message(FATAL_ERROR "chmcmd could not compile ${chm_name}:\n${log}")
endif()
file(COPY_FILE ${WORK}/${chm_name} ${OUTPUT})
