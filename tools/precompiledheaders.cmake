# kv_precompile(<target> CORE|WIDGETS|TEST|TEST_WIDGETS)
# Qt's headers take most of the time of compiling one of our files; they are
# parsed once per kind of target instead of once per file. Every target of a
# kind reuses the precompiled headers of one target, kvpch_<kind>, made
# beside the first target of that kind. The kinds are the sets of Qt modules
# a target links, since Qt's headers read the macros each module defines; a
# test kind is made among the tests, whose folder QTest's macros name.
set(KV_PCH_CORE
    <cstdint> <functional> <memory> <optional> <vector>
    <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QObject> <QSettings> <QString> <QStringList>)
set(KV_PCH_WIDGETS ${KV_PCH_CORE}
    <QAction> <QApplication> <QDialog> <QLabel> <QLineEdit> <QMainWindow> <QMenu>
    <QPainter> <QPushButton> <QWidget>)
set(KV_PCH_TEST ${KV_PCH_CORE} <QTemporaryDir> <QTest>)
set(KV_PCH_TEST_WIDGETS ${KV_PCH_WIDGETS} <QTemporaryDir> <QTest>)
set(KV_PCH_LIBS_CORE Qt6::Core)
set(KV_PCH_LIBS_WIDGETS Qt6::Widgets)
set(KV_PCH_LIBS_TEST Qt6::Core Qt6::Test)
set(KV_PCH_LIBS_TEST_WIDGETS Qt6::Widgets Qt6::Test)

function(kv_precompile target kind)
    string(TOLOWER "kvpch_${kind}" owner)
    if(NOT TARGET ${owner})
        # The headers need a target of their own to be compiled in; it
        # compiles nothing else.
        set(source ${CMAKE_BINARY_DIR}/${owner}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "// The target that holds the precompiled headers.\n")
        add_library(${owner} OBJECT EXCLUDE_FROM_ALL ${source})
        set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTORCC OFF)
        target_link_libraries(${owner} PRIVATE ${KV_PCH_LIBS_${kind}})
        target_precompile_headers(${owner} PRIVATE ${KV_PCH_${kind}})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${owner})
    # A program's own moc output is included by its sources, which leaves
    # its mocs_compilation.cpp empty: loading the headers there would cost
    # more than all it compiles.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        get_target_property(dir ${target} BINARY_DIR)
        set_source_files_properties(${dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
