cmake_policy(VERSION 3.25)

# Fails when a source file includes a file of a higher level, climbs out of a folder with "..",
# or, in the core, includes a header of a Qt module the core does not use. Every include is
# looked up the way the compiler finds it, so its level or Qt module is that of the file found.
# Run as:
#   cmake -DSOURCE_DIR=<repo> -DGENERATED_DIR=<build>/generated
#         -DQT_INCLUDE_DIRS=<dir>|<dir>... -DSYSTEM_INCLUDE_DIRS=<dir>|<dir>...
#         -P check_levels.cmake
# QT_INCLUDE_DIRS are Qt's include folders (one per module, QtCore, QtGui..., and the folder
# above them); SYSTEM_INCLUDE_DIRS are the compiler's own (the standard library's and the
# system's headers, allowed everywhere).
#
# The levels, lowest first; a file may include files of its own rank or below. Core folders
# come first, then the widget folders (every src/<folder>/ui/ and the shared widgets/).
set(LEVELS
    picture editor
    document colour tools selection iconfile imageops filter brushes plugins
    shell
    widgets
    document/ui colour/ui tools/ui selection/ui iconfile/ui imageops/ui filter/ui brushes/ui
    plugins/ui shell/ui)
set(FIRST_WIDGET_LEVEL widgets)
# The command-line companion uses the core only.
set(CLI_RANK_OF shell)
# Qt modules of the core; the plug-in channel's files stand on Core alone.
set(CORE_QT_MODULES QtCore QtGui)
set(CHANNEL_QT_MODULES QtCore)
set(CHANNEL_FILES_REGEX "^src/plugins/(win_connect|socket_folder|unix_socket)[^/]*$")

# Run on its own (cmake -P cmake/check_levels.cmake), the script finds what the build would
# pass: the repository above it, Qt's headers from qmake6, the compiler's own folders from the
# compiler, and the generated headers from their templates in cmake/.
if(NOT SOURCE_DIR)
    get_filename_component(SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
endif()
if(NOT GENERATED_DIR)
    set(GENERATED_DIR ${CMAKE_CURRENT_LIST_DIR})
    set(GENERATED_SUFFIX .in)
endif()
if(NOT QT_INCLUDE_DIRS)
    execute_process(COMMAND qmake6 -query QT_INSTALL_HEADERS OUTPUT_VARIABLE qt_headers
        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "qmake6 not found: pass -DQT_INCLUDE_DIRS=<dir>|<dir>...")
    endif()
    file(GLOB qt_modules LIST_DIRECTORIES true ${qt_headers}/Qt*)
    list(PREPEND qt_modules ${qt_headers})
    string(REPLACE ";" "|" QT_INCLUDE_DIRS "${qt_modules}")
endif()
if(NOT SYSTEM_INCLUDE_DIRS)
    execute_process(COMMAND c++ -x c++ -E -v /dev/null OUTPUT_QUIET ERROR_VARIABLE compiler_log
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "c++ not found: pass -DSYSTEM_INCLUDE_DIRS=<dir>|<dir>...")
    endif()
    string(REGEX MATCH "#include <...> search starts here:\n(.*)\nEnd of search list" found
        "${compiler_log}")
    string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")
    set(dirs)
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        list(APPEND dirs ${line})
    endforeach()
    string(REPLACE ";" "|" SYSTEM_INCLUDE_DIRS "${dirs}")
endif()

list(FIND LEVELS ${FIRST_WIDGET_LEVEL} first_widget_rank)
list(FIND LEVELS ${CLI_RANK_OF} cli_rank)
string(REPLACE "|" ";" qt_dirs "${QT_INCLUDE_DIRS}")
string(REPLACE "|" ";" system_dirs "${SYSTEM_INCLUDE_DIRS}")
# A module folder is named after its module; the others hold the module folders.
set(qt_module_dirs)
set(qt_roots)
foreach(dir IN LISTS qt_dirs)
    get_filename_component(name ${dir} NAME)
    if(name MATCHES "^Qt[A-Za-z0-9]+$")
        list(APPEND qt_module_dirs ${dir})
    else()
        file(REAL_PATH ${dir} real)
        list(APPEND qt_roots ${real})
    endif()
endforeach()

# Rank of a path relative to src/ ("tools/ui/tool_column.h" -> rank of tools/ui); -1 when the
# folder is not a known level.
function(rank_of path out)
    get_filename_component(folder ${path} DIRECTORY)
    list(FIND LEVELS "${folder}" r)
    set(${out} ${r} PARENT_SCOPE)
endfunction()

# What an include searched on the include path names: "rank:<n>" for a file of src/ or a
# generated one (rank 0), "qt:<module>" for a Qt header, "system" for the compiler's own, or
# "missing". Cached, as the same headers come back in most files.
function(find_on_include_path target out)
    if(DEFINED found_${target})
        set(${out} ${found_${target}} PARENT_SCOPE)
        return()
    endif()
    set(what missing)
    if(EXISTS ${SOURCE_DIR}/src/${target})
        rank_of(${target} r)
        set(what rank:${r})
    elseif(GENERATED_DIR AND EXISTS ${GENERATED_DIR}/${target}${GENERATED_SUFFIX})
        set(what rank:0)
    else()
        foreach(dir IN LISTS qt_module_dirs)
            if(EXISTS ${dir}/${target})
                get_filename_component(module ${dir} NAME)
                set(what qt:${module})
                break()
            endif()
        endforeach()
        if(what STREQUAL "missing")
            foreach(dir IN LISTS qt_roots system_dirs)
                if(EXISTS ${dir}/${target})
                    file(REAL_PATH ${dir}/${target} path)
                    set(what system)
                    # Qt's folders may also be reached from a system folder (<qt6/QtCore/...>).
                    foreach(root IN LISTS qt_roots)
                        string(FIND "${path}" "${root}/" at)
                        if(at EQUAL 0)
                            string(LENGTH "${root}/" length)
                            string(SUBSTRING "${path}" ${length} -1 below)
                            string(REGEX REPLACE "/.*" "" module "${below}")
                            set(what qt:${module})
                        endif()
                    endforeach()
                    break()
                endif()
            endforeach()
        endif()
    endif()
    set(found_${target} ${what} PARENT_SCOPE)
    set(${out} ${what} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/cli/*.h ${SOURCE_DIR}/cli/*.cpp)
set(failures 0)
macro(refuse text)
    message(SEND_ERROR "${source}: ${text}")
    math(EXPR failures "${failures} + 1")
endmacro()
foreach(source IN LISTS sources)
    get_filename_component(source_dir ${source} DIRECTORY)
    if(source MATCHES "^cli/")
        set(own ${cli_rank})
    else()
        string(REGEX REPLACE "^src/" "" rel ${source})
        rank_of(${rel} own)
        if(own EQUAL -1)
            refuse("folder is not a known level")
            continue()
        endif()
    endif()
    if(source MATCHES "${CHANNEL_FILES_REGEX}")
        set(qt_modules ${CHANNEL_QT_MODULES})
    else()
        set(qt_modules ${CORE_QT_MODULES})
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<][^\">]+[\">]).*" "\\1" spelled
            "${line}")
        string(REGEX REPLACE "^.(.*).$" "\\1" target "${spelled}")
        if(target MATCHES "(^|/)\\.\\.(/|$)")
            refuse("includes ${spelled}: \"..\" in an include path")
            continue()
        endif()
        # A quoted include is looked for beside the file first.
        if(spelled MATCHES "^\"" AND EXISTS ${SOURCE_DIR}/${source_dir}/${target})
            if(source MATCHES "^cli/")
                set(found rank:${cli_rank})
            else()
                string(REGEX REPLACE "^src/" "" beside "${source_dir}/${target}")
                rank_of(${beside} r)
                set(found rank:${r})
            endif()
        elseif(source MATCHES "^cli/" AND EXISTS ${SOURCE_DIR}/cli/${target})
            # The command line's own files, found from its folder.
            set(found rank:${cli_rank})
        else()
            find_on_include_path(${target} found)
        endif()
        if(found STREQUAL "missing")
            refuse("includes ${spelled}, found in no include folder")
        elseif(found MATCHES "^rank:(.*)$")
            if(CMAKE_MATCH_1 EQUAL -1)
                refuse("includes ${spelled}, of no known level")
            elseif(CMAKE_MATCH_1 GREATER own)
                refuse("includes ${spelled} from a higher level")
            endif()
        elseif(found MATCHES "^qt:(.*)$" AND own LESS first_widget_rank)
            if(NOT CMAKE_MATCH_1 IN_LIST qt_modules)
                refuse("includes ${spelled} of ${CMAKE_MATCH_1}, a Qt module this file may not use")
            endif()
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) break the levels")
endif()
message(STATUS "Levels hold in ${SOURCE_DIR}")
