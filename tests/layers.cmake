# The layers point one way: framework/ includes and links nothing of the
# program, savegame/ nothing but framework/ and Qt Core, res/ the framework
# only, cli/ savegame/, the framework, the settings and the string table
# only, form/ nothing of frame/ or app/, frame/ nothing of app/; and the
# test kit's two libraries stay in their layers. Every library is given. The check reads the
# includes of the sources and the link libraries of the targets as CMake
# holds them.
get_target_property(kv_qtcore_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
string(JOIN ":" kv_qtcore_path ${kv_qtcore_includes})
set(kv_layer_check ${CMAKE_SOURCE_DIR}/tools/checklayers.sh)
add_test(NAME layers_point_one_way
    COMMAND sh ${kv_layer_check} ${CMAKE_SOURCE_DIR} ${kv_qtcore_path}
            "kvframework:$<JOIN:$<TARGET_PROPERTY:kvframework,LINK_LIBRARIES>, >"
            "kvframework_gui:$<JOIN:$<TARGET_PROPERTY:kvframework_gui,LINK_LIBRARIES>, >"
            "kvres:$<JOIN:$<TARGET_PROPERTY:kvres,LINK_LIBRARIES>, >"
            "kvsavegame:$<JOIN:$<TARGET_PROPERTY:kvsavegame,LINK_LIBRARIES>, >"
            "kvcli:$<JOIN:$<TARGET_PROPERTY:kvcli,LINK_LIBRARIES>, >"
            "kvform:$<JOIN:$<TARGET_PROPERTY:kvform,LINK_LIBRARIES>, >"
            "kvframe:$<JOIN:$<TARGET_PROPERTY:kvframe,LINK_LIBRARIES>, >"
            "kvsettings:$<JOIN:$<TARGET_PROPERTY:kvsettings,LINK_LIBRARIES>, >"
            "kvapp:$<JOIN:$<TARGET_PROPERTY:kvapp,LINK_LIBRARIES>, >"
            "kvtestsupport:$<JOIN:$<TARGET_PROPERTY:kvtestsupport,LINK_LIBRARIES>, >"
            "kvtestsupport_savegame:$<JOIN:$<TARGET_PROPERTY:kvtestsupport_savegame,LINK_LIBRARIES>, >")
add_test(NAME layers_check_finds_each_breach
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/layers_breaches.sh ${kv_layer_check} ${kv_qtcore_path})
