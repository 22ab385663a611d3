#!/bin/sh
# The layer check fails on each kind of breach, and passes a tree without
# one: a check that could not fail would prove nothing.
#
#   layers_breaches.sh <checklayers.sh> <Qt Core include folders>
. "$(dirname "$0")/testlib.sh"
# Every case is tried, and each failure told.
set +e
check=$1
qtcore=$2
failed=0

# A clean tree of a file or two in each layer.
clean()
{
    rm -rf "$work/src"
    mkdir -p "$work/src/framework/gui" "$work/src/savegame" "$work/src/res" "$work/src/cli" "$work/src/form" \
        "$work/src/frame" "$work/src/app"
    printf '#include "resource.h"\n#include "framework/dialogtemplate.h"\n' > "$work/src/res/formtemplate.h"
    printf '#include "sharedfile.h"\n#include <QString>\n#include <sys/stat.h>\n' > "$work/src/framework/document.cpp"
    printf '#include "attributes.h"\n#include "framework/document.h"\n#include <QByteArray>\n#include <cstring>\n' \
        > "$work/src/savegame/doc.cpp"
    printf '#include "console.h"\n#include "savegame/karvatheditdoc.h"\n#include "framework/strings.h"\n#include "res/strings.h"\n#include "app/settings.h"\n#include <QJsonObject>\n' \
        > "$work/src/cli/tool.cpp"
    printf '#include "karvatheditview.h"\n#include "savegame/karvatheditdoc.h"\n#include "framework/gui/controltable.h"\n#include "res/formtemplate.h"\n#include <QWidget>\n' \
        > "$work/src/form/view.cpp"
    printf '#include "form/karvatheditview.h"\n#include "res/mainframe.h"\n#include <QMainWindow>\n' > "$work/src/frame/frame.cpp"
    printf '#include "frame/karvathframe.h"\n#include "form/karvatheditview.h"\n#include "savegame/karvatheditdoc.h"\n' \
        > "$work/src/app/app.cpp"
}

# expect <ok|breach> <what> [<target>:<libraries>]...
expect()
{
    want=$1
    what=$2
    shift 2
    if sh "$check" "$work/src" "$qtcore" "$@" > "$work/out" 2>&1; then got=ok; else got=breach; fi
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: expected $want, got $got"
        cat "$work/out"
        failed=1
    fi
}

clean
expect ok "clean tree" "kvframework:Qt6::Core" "kvframework_gui:kvframework Qt6::Widgets" \
    "kvres:kvframework Qt6::Core" "kvsavegame:kvframework Qt6::Core" "kvcli:kvsavegame kvsettings kvres Qt6::Core" \
    "kvsettings:kvsavegame kvframework Qt6::Core" \
    "kvform:kvsavegame kvframework_gui kvres Qt6::Widgets" "kvframe:kvform kvframework_gui kvres Qt6::Widgets" \
    "kvapp:kvsettings kvframe kvform kvsavegame Qt6::Widgets" "kvtestsupport:kvframework Qt6::Core Qt6::Test" \
    "kvtestsupport_savegame:kvtestsupport kvsavegame"

for folder in res savegame form frame app cli; do
    clean
    printf '#include "%s/x.h"\n' "$folder" >> "$work/src/framework/gui/route.cpp"
    expect breach "framework/ includes $folder/"
done

clean
printf '#include "form/karvatheditview.h"\n' >> "$work/src/savegame/doc.cpp"
expect breach "savegame/ includes form/"
clean
printf '#include <QWidget>\n' >> "$work/src/savegame/doc.cpp"
expect breach "savegame/ includes a Qt Widgets header"
clean
printf '#include <QtGui/QImage>\n' >> "$work/src/savegame/doc.cpp"
expect breach "savegame/ includes a Qt Gui header by its module"

clean
printf '#include "form/karvatheditview.h"\n' >> "$work/src/res/formtemplate.h"
expect breach "res/ includes form/"

for header in form/karvatheditview.h frame/karvathframe.h app/karvatheditapp.h app/recentfilelist.h res/formtemplate.h \
    framework/gui/commandroute.h; do
    clean
    printf '#include "%s"\n' "$header" >> "$work/src/cli/tool.cpp"
    expect breach "cli/ includes $header"
done

for header in frame/karvathframe.h app/karvatheditapp.h ../frame/csaveopen.h; do
    clean
    printf '#include "%s"\n' "$header" >> "$work/src/form/view.cpp"
    expect breach "form/ includes $header"
done
clean
printf '#include <app/karvatheditapp.h>\n' >> "$work/src/frame/frame.cpp"
expect breach "frame/ includes app/"

clean
expect breach "kvframework links res" "kvframework:Qt6::Core kvres"
expect breach "kvres links the save-game library" "kvres:kvframework kvsavegame"
expect breach "kvframework_gui links the frame" "kvframework_gui:kvframework kvframe Qt6::Widgets"
expect breach "kvsavegame links Qt Widgets" "kvsavegame:kvframework Qt6::Widgets"
expect breach "kvsavegame links res" "kvsavegame:kvframework kvres Qt6::Core"
expect breach "kvcli links the form" "kvcli:kvsavegame kvform Qt6::Core"
expect breach "kvcli links Qt Widgets" "kvcli:kvsavegame Qt6::Widgets"
expect breach "kvform links the frame" "kvform:kvsavegame kvframe Qt6::Widgets"
expect breach "kvform links the application" "kvform:kvsavegame kvapp Qt6::Widgets"
expect breach "kvframe links the application" "kvframe:kvform kvapp Qt6::Widgets"
expect breach "kvsettings links the form" "kvsettings:kvsavegame kvform Qt6::Core"
expect breach "kvsettings links Qt Widgets" "kvsettings:kvsavegame Qt6::Widgets"
expect breach "kvapp links the tool" "kvapp:kvframe kvcli Qt6::Widgets"
expect breach "kvtestsupport links the save-game library" "kvtestsupport:kvframework kvsavegame Qt6::Test"
expect breach "kvtestsupport_savegame links the frame" "kvtestsupport_savegame:kvtestsupport kvframe"

exit $failed
