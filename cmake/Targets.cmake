# How a folder becomes a target. Files are found by pattern, so a new one needs no edit here.

# The moc of Qt 6.4 cannot parse these headers and needs nothing from them, so their guards are preset.
set(CMAKE_AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS -DINCLUDE_NLOHMANN_JSON_HPP_ -D_GLIBCXX_COROUTINE -D_GLIBCXX_SPAN
    -D_GLIBCXX_RANDOM -D_GLIBCXX_ALGORITHM -D_GLIBCXX_MEMORY -D_GLIBCXX_FUNCTIONAL -D_GLIBCXX_ITERATOR)

set(precompiled_stub ${CMAKE_BINARY_DIR}/precompiled.cpp)
file(CONFIGURE OUTPUT ${precompiled_stub} CONTENT "")
add_library(precompiled OBJECT ${precompiled_stub})
target_link_libraries(precompiled PUBLIC Qt6::Gui Qt6::Network nlohmann_json::nlohmann_json)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# The C++ files at and below the current folder, less any main.cpp and any subfolder that is a target of its own.
function(cardroom_sources out)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE own LIST_DIRECTORIES false RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(listing ${own})
        cmake_path(GET listing PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(cardroom_use_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC Qt6::Gui Qt6::Network nlohmann_json::nlohmann_json)
    if(CARDROOM_PREBUILT_HEADER)
        target_compile_options(${target} PRIVATE -include ${CARDROOM_PREBUILT_HEADER} -fpch-preprocess)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# cardroom_library(name dependency...)
function(cardroom_library name)
    cardroom_sources(files)
    add_library(${name} STATIC ${files})
    target_link_libraries(${name} PUBLIC ${ARGN})
    cardroom_use_qt(${name})
    # Their types may be named in QML modules further up.
    qt_extract_metatypes(${name})
endfunction()

# Every QML module lies under qml/ in the build folder, where qmllint finds it, and under qrc:/qml at run time.
set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

# cardroom_qml(target Module [FILES pattern...] [FOLDERS folder...] [EXCEPT regex])
# Makes the QML module Cardroom.<Module> of the QML and JavaScript files found, at qrc:/qml/Cardroom/<Module>.
# Subfolders share one namespace. A target backs one module, whose C++ types are those of its headers that
# carry QML_ELEMENT and its kin; a module of files alone, named for a target that backs one already, gets a
# target of its own, qml_<module>, which that target links.
# The libraries are static, so each module's registration is referenced in AppWindow.cpp.
function(cardroom_qml target module)
    cmake_parse_arguments(arg "" "EXCEPT" "FILES;FOLDERS" ${ARGN})
    set(files)
    if(arg_FILES)
        file(GLOB files CONFIGURE_DEPENDS ${arg_FILES})
    endif()
    foreach(folder ${arg_FOLDERS})
        file(REAL_PATH ${folder} folder)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.qml ${folder}/*.js)
        list(APPEND files ${found})
    endforeach()
    if(arg_EXCEPT)
        list(FILTER files EXCLUDE REGEX ${arg_EXCEPT})
    endif()

    foreach(path ${files})
        cmake_path(GET path FILENAME file)
        set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${file})
        file(STRINGS ${path} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${path} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    if(TARGET ${target})
        get_target_property(backed ${target} QT_QML_MODULE_URI)
    else()
        set(backed)
        add_library(${target} STATIC)
        cardroom_use_qt(${target})
    endif()
    if(backed)
        string(TOLOWER qml_${module} own)
        target_link_libraries(${target} PUBLIC ${own})
        set(target ${own})
        add_library(${target} STATIC)
        cardroom_use_qt(${target})
    endif()
    target_link_libraries(${target} PUBLIC Qt6::Quick)
    # The registration of the module's C++ types includes their headers by file name alone.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS *.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES headers)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${headers}")
    # The folders come in the order of their targets, so a module's types may derive from those of any before it.
    get_property(before GLOBAL PROPERTY cardroom_qml_modules)
    qt_add_qml_module(${target} URI Cardroom.${module} VERSION 1.0 RESOURCE_PREFIX /qml NO_PLUGIN
        DEPENDENCIES QtQuick ${before} QML_FILES ${files})
    set_property(GLOBAL APPEND PROPERTY cardroom_qml_modules Cardroom.${module})
endfunction()
