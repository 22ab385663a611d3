<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../aboutbox.h" line="31"/>
        <source>Karvath Editor v1.0</source>
        <translation>Karvath Editor v1.0</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="34"/>
        <source>Edits the characters of saved games</source>
        <translation>저장된 게임의 캐릭터를 편집합니다</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="35"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="40"/>
        <source>About Karvath Editor</source>
        <translation>Karvath Editor 정보</translation>
    </message>
</context>
<context>
    <name>Attribute</name>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Strength</source>
        <translation>힘</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Str</source>
        <translation>힘</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Integrity</source>
        <translation>고결성</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Int</source>
        <translation>고결</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Will Power</source>
        <translation>의지력</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Wil</source>
        <translation>의지</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agility</source>
        <translation>민첩성</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agi</source>
        <translation>민첩</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>Endurance</source>
        <translation>인내력</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>End</source>
        <translation>인내</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Personality</source>
        <translation>매력</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Per</source>
        <translation>매력</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Spd</source>
        <translation>속도</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Luck</source>
        <translation>행운</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Lck</source>
        <translation>행운</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="56"/>
        <source>%1 can be changed by other users, so backups are not kept there.
Make the folder your own and private (chmod 700).</source>
        <translation>%1은(는) 다른 사용자가 변경할 수 있으므로 그곳에는 백업을 보관하지 않습니다.
폴더를 본인 소유로 하고 다른 사용자의 접근을 막으십시오(chmod 700).</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="60"/>
        <source>%1 is a symbolic link, so backups are not kept there.</source>
        <translation>%1은(는) 심볼릭 링크이므로 그곳에는 백업을 보관하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="61"/>
        <source>%1 is damaged and cannot be restored: %2.</source>
        <translation>%1이(가) 손상되어 복원할 수 없습니다: %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="62"/>
        <source>%1 has the highest number a backup can have, so no newer backup can be made.
Remove that file to make backups again.</source>
        <translation>%1의 번호가 백업이 가질 수 있는 가장 큰 번호이므로 더 새로운 백업을 만들 수 없습니다.
다시 백업을 만들려면 그 파일을 제거하십시오.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="65"/>
        <source>it is a symbolic link</source>
        <translation>심볼릭 링크입니다</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="66"/>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="67"/>
        <source>it is not a whole backup</source>
        <translation>완전한 백업이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="69"/>
        <source>the variables file it holds is too short to be a saved game</source>
        <translation>들어 있는 변수 파일이 저장된 게임이라기에는 너무 짧습니다</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="70"/>
        <source>its checksums do not match its bytes</source>
        <translation>체크섬이 내용과 일치하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="71"/>
        <source>it cannot be read</source>
        <translation>읽을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="72"/>
        <source>it is no longer there</source>
        <translation>더 이상 존재하지 않습니다</translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Made</source>
        <translation>만든 시각</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="154"/>
        <location filename="../../frame/cbackupsdlg.cpp" line="272"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="155"/>
        <source>%1 *</source>
        <translation>%1 *</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="164"/>
        <location filename="../../frame/cbackupsdlg.cpp" line="165"/>
        <source>%1, on disk now %2</source>
        <translation>%1, 현재 디스크: %2</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="184"/>
        <source>On disk now</source>
        <translation>현재 디스크</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="187"/>
        <source>Cannot be read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="199"/>
        <source>Backup %1 is damaged and cannot be restored: %2.</source>
        <translation>백업 %1이(가) 손상되어 복원할 수 없습니다: %2.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="206"/>
        <source>Damaged</source>
        <translation>손상됨</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="245"/>
        <source>Backups of %1</source>
        <translation>%1의 백업</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="250"/>
        <source>Backups</source>
        <translation>백업</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="282"/>
        <source>Checking the backups&apos; contents...</source>
        <translation>백업 내용을 확인하는 중...</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="286"/>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="288"/>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="291"/>
        <location filename="../../frame/cbackupsdlg.cpp" line="293"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="338"/>
        <source>Backups are turned off, so none is made before a save or a restore. To turn them on, set KeepBackups to the number of backups to keep (20, say) under [Settings] in %1.</source>
        <translation>백업이 꺼져 있으므로 저장이나 복원 전에 백업을 만들지 않습니다. 백업을 켜려면 %1의 [Settings] 아래에 KeepBackups를 보관할 백업 개수(예: 20)로 설정하십시오.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="343"/>
        <source>There are no backups of this saved game yet. One is made before the first save after the saved game is opened.</source>
        <translation>이 저장된 게임의 백업이 아직 없습니다. 저장된 게임을 연 뒤 처음 저장하기 전에 백업이 만들어집니다.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="345"/>
        <source>Restoring a backup first backs up what is on disk now, so a restore can be undone by restoring that backup.</source>
        <translation>백업을 복원하면 먼저 현재 디스크의 내용을 백업하므로, 그 백업을 복원하여 복원을 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="408"/>
        <source>Your changes to %1 are not saved. Restore the backup anyway?</source>
        <translation>%1의 변경 내용이 저장되지 않았습니다. 그래도 백업을 복원하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="422"/>
        <source>Backup %1 from %2 is restored; what was on disk before is backup %3.</source>
        <translation>%2에 만든 백업 %1을(를) 복원했습니다. 이전에 디스크에 있던 내용은 백업 %3입니다.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="423"/>
        <source>Backup %1 from %2 is restored.</source>
        <translation>%2에 만든 백업 %1을(를) 복원했습니다.</translation>
    </message>
</context>
<context>
    <name>CKarvathEditApp</name>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="307"/>
        <source>Karvath Save Games (*.dat)|*.dat||</source>
        <translation>Karvath 저장된 게임 (*.dat)|*.dat||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="309"/>
        <source>Open Karvath Save Game</source>
        <translation>Karvath 저장된 게임 열기</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="413"/>
        <source>Choose Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="438"/>
        <source>%1 is not a Karvath saved game.
Drop a saved game&apos;s folder, its %2 or its %3 onto the window to open it.</source>
        <translation>%1은(는) Karvath 저장된 게임이 아닙니다.
저장된 게임을 열려면 그 폴더나 %2 또는 %3 파일을 창에 끌어다 놓으십시오.</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="506"/>
        <source>All Files (*.*)|*.*||</source>
        <translation>모든 파일 (*.*)|*.*||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="507"/>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
</context>
<context>
    <name>CKarvathEditDoc</name>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="15"/>
        <source>%1 is a symbolic link. The files of a saved game are never used through a link, because a link can lead to a file outside the saved game.
Replace the link with the file itself.</source>
        <translation>%1은(는) 심볼릭 링크입니다. 링크는 저장된 게임 밖의 파일을 가리킬 수 있으므로 저장된 게임의 파일은 링크를 통해 사용하지 않습니다.
링크를 실제 파일로 바꾸십시오.</translation>
    </message>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="24"/>
        <source>%1 is the tree file of a saved game, and no variables file (%2) lies beside it, so there is no saved game to open.
A saved game is opened by its variables file.</source>
        <translation>%1은(는) 저장된 게임의 트리 파일인데 옆에 변수 파일(%2)이 없으므로 열 저장된 게임이 없습니다.
저장된 게임은 변수 파일로 엽니다.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="124"/>
        <source>This window holds no saved game, so saving it would leave %1 empty.
Nothing was written.</source>
        <translation>이 창에는 저장된 게임이 없으므로 저장하면 %1이(가) 비게 됩니다.
아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="134"/>
        <source>%1 belongs to another saved game.
Its tree file will be replaced too, with this one&apos;s.
Save anyway?</source>
        <translation>%1은(는) 다른 저장된 게임의 파일입니다.
그 트리 파일도 이 게임의 것으로 바뀝니다.
그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="137"/>
        <source>%1 belongs to another saved game.
Its tree file will keep its own values, so the two files there will not match.
Save anyway?</source>
        <translation>%1은(는) 다른 저장된 게임의 파일입니다.
그 트리 파일은 자신의 값을 유지하므로 그곳의 두 파일이 일치하지 않게 됩니다.
그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="149"/>
        <source>%1 has been changed by another program since it was opened.
Overwrite it with the values shown here?</source>
        <translation>%1을(를) 연 뒤 다른 프로그램이 이 파일을 변경했습니다.
여기 표시된 값으로 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="214"/>
        <source>%1 is read-only, so Save cannot write this saved game there.
Choose where to save a copy of the variables file instead.</source>
        <translation>%1은(는) 읽기 전용이므로 저장 명령으로 이 저장된 게임을 그곳에 쓸 수 없습니다.
대신 변수 파일의 사본을 저장할 위치를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="224"/>
        <source>%1 could not be put back as it was before this save, so it no longer matches %2.</source>
        <translation>%1을(를) 이번 저장 이전 상태로 되돌릴 수 없었으므로 더 이상 %2와(과) 일치하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc_backups.cpp" line="18"/>
        <source>A backup of %1 could not be made.
%2
Save anyway?</source>
        <translation>%1의 백업을 만들 수 없었습니다.
%2
그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="294"/>
        <source>The last save of %1 was interrupted before it was complete.
It has now been completed: both files of the saved game hold the saved values.</source>
        <translation>%1의 마지막 저장이 완료되기 전에 중단되었습니다.
이제 완료되었습니다. 저장된 게임의 두 파일 모두 저장한 값을 담고 있습니다.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="297"/>
        <source>The last save of %1 was interrupted, and another program changed its files after that.
Nothing was written: the files are as that program left them.</source>
        <translation>%1의 마지막 저장이 중단되었고, 그 후 다른 프로그램이 파일을 변경했습니다.
아무것도 쓰지 않았습니다. 파일은 그 프로그램이 남긴 상태 그대로입니다.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="301"/>
        <source>%1 should be the journal of an interrupted save of %2, but it is not a file: it is a link, a folder or something else.
Nothing was changed. Delete %1 to open the saved game.</source>
        <translation>%1은(는) %2의 중단된 저장의 저널이어야 하지만 파일이 아닙니다. 링크나 폴더 또는 다른 것입니다.
아무것도 변경하지 않았습니다. 저장된 게임을 열려면 %1을(를) 삭제하십시오.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="305"/>
        <source>%1 is the journal of an interrupted save of %2, but it does not match that saved game, so it was not used and nothing was changed.
Delete %1 to open the saved game.</source>
        <translation>%1은(는) %2의 중단된 저장의 저널이지만 그 저장된 게임과 일치하지 않으므로 사용하지 않았으며 아무것도 변경하지 않았습니다.
저장된 게임을 열려면 %1을(를) 삭제하십시오.</translation>
    </message>
    <message>
        <location filename="../../savegame/statefolder.cpp" line="116"/>
        <source>%1 can be changed by other users, so no save can keep its journal there.
Make the folder your own and private (chmod 700).</source>
        <translation>%1은(는) 다른 사용자가 변경할 수 있으므로 저장 저널을 그곳에 둘 수 없습니다.
폴더를 본인 소유로 하고 다른 사용자의 접근을 막으십시오(chmod 700).</translation>
    </message>
</context>
<context>
    <name>CKarvathEditView</name>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="63"/>
        <source>A whole number from %1 to %2</source>
        <translation>%1에서 %2 사이의 정수</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="184"/>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="190"/>
        <location filename="../../form/karvatheditview.cpp" line="267"/>
        <location filename="../../form/karvatheditview.cpp" line="270"/>
        <location filename="../../form/karvatheditview.cpp" line="316"/>
        <location filename="../../form/karvatheditview.cpp" line="318"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="201"/>
        <source>The saved game was changed on disk.</source>
        <translation>디스크의 저장된 게임이 변경되었습니다.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="202"/>
        <source>The saved game was changed on disk: %1.</source>
        <translation>디스크의 저장된 게임이 변경되었습니다: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="208"/>
        <source>The saved game changed on disk. Your changes here are not saved.</source>
        <translation>디스크의 저장된 게임이 변경되었습니다. 여기서 변경한 내용은 저장되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="209"/>
        <source>The saved game changed on disk: %1. Your changes here are not saved.</source>
        <translation>디스크의 저장된 게임이 변경되었습니다: %1. 여기서 변경한 내용은 저장되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <location filename="../../form/karvatheditview.cpp" line="219"/>
        <source>&amp;Reload</source>
        <translation>다시 불러오기(&amp;R)</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <source>&amp;Keep My Changes</source>
        <translation>내 변경 내용 유지(&amp;K)</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="213"/>
        <source>The saved game is no longer at its place: %1 was moved or removed. The form keeps its values.</source>
        <translation>저장된 게임이 원래 위치에 없습니다. %1이(가) 이동되었거나 제거되었습니다. 양식은 현재 값을 유지합니다.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="217"/>
        <source>The saved game changed on disk but could not be loaded again. The form keeps its values.
%1</source>
        <translation>디스크의 저장된 게임이 변경되었지만 다시 불러올 수 없었습니다. 양식은 현재 값을 유지합니다.
%1</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="250"/>
        <source>This saved game is read-only: Save writes a copy of it, under a name you choose.</source>
        <translation>이 저장된 게임은 읽기 전용입니다. 저장하면 지정한 이름으로 사본을 씁니다.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="265"/>
        <source>The tree file does not agree with the variables file on %1; the form shows the variables file&apos;s values. Save makes them agree.</source>
        <translation>트리 파일과 변수 파일의 %1 값이 일치하지 않습니다. 양식에는 변수 파일의 값이 표시됩니다. 저장하면 일치하게 됩니다.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="269"/>
        <source>The copies of %1 in the files do not agree; the form shows the first. Save makes them agree.</source>
        <translation>파일에 있는 %1의 사본들이 일치하지 않습니다. 양식에는 첫 번째 사본이 표시됩니다. 저장하면 일치하게 됩니다.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="304"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="316"/>
        <source>The saved game was changed on disk. Your changes are kept: %1.</source>
        <translation>디스크의 저장된 게임이 변경되었습니다. 변경한 내용은 유지됩니다: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="317"/>
        <source>The saved game was changed on disk. Your changes are kept: %1. The other values are as on disk: %2.</source>
        <translation>디스크의 저장된 게임이 변경되었습니다. 변경한 내용은 유지됩니다: %1. 나머지 값은 디스크와 같습니다: %2.</translation>
    </message>
</context>
<context>
    <name>CKarvathFrame</name>
    <message>
        <location filename="../../frame/karvathframe.cpp" line="347"/>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="30"/>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="31"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>열기(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="32"/>
        <source>Saved &amp;Games...</source>
        <translation>저장된 게임(&amp;G)...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translation>저장(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="34"/>
        <source>&amp;Backups...</source>
        <translation>백업(&amp;B)...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="36"/>
        <source>Recent File</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="38"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>끝내기(&amp;X)	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="39"/>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="40"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>실행 취소(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="42"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>잘라내기(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="43"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>복사(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="44"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>붙여넣기(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="45"/>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="46"/>
        <source>&amp;Toolbar</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="47"/>
        <source>&amp;Status Bar</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="48"/>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="49"/>
        <source>&amp;About Karvath Editor...</source>
        <translation>Karvath Editor 정보(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="91"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="92"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="93"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="95"/>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="96"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="97"/>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="99"/>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="100"/>
        <source>About Karvath Editor</source>
        <translation>Karvath Editor 정보</translation>
    </message>
</context>
<context>
    <name>CSaveOpen</name>
    <message>
        <location filename="../../frame/csaveopen.cpp" line="89"/>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
경로가 없습니다.
경로를 확인한 뒤 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CSavedGamesDlg</name>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="87"/>
        <source>Saved Games</source>
        <translation>저장된 게임</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="93"/>
        <source>&amp;Choose Folder...</source>
        <translation>폴더 선택(&amp;C)...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="99"/>
        <source>Looking for places with saved games...</source>
        <translation>저장된 게임이 있는 위치를 찾는 중...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="100"/>
        <source>&amp;Place:</source>
        <translation>위치(&amp;P):</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="120"/>
        <source>Type to filter by folder or name</source>
        <translation>폴더나 이름으로 거르려면 입력하십시오</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="122"/>
        <source>&amp;Filter:</source>
        <translation>필터(&amp;F):</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Written</source>
        <translation>기록 시각</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="183"/>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="260"/>
        <source>No place with saved games was found</source>
        <translation>저장된 게임이 있는 위치를 찾지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="261"/>
        <source>Choose a place</source>
        <translation>위치를 선택하십시오</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="268"/>
        <source>%1 (1 saved game)</source>
        <translation>%1 (저장된 게임 1개)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="269"/>
        <source>%1 (%2 saved games)</source>
        <translation>%1 (저장된 게임 %2개)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="299"/>
        <source>Saved games in %1</source>
        <translation>%1의 저장된 게임</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="378"/>
        <source>the saved game that is open</source>
        <translation>열려 있는 저장된 게임</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="401"/>
        <source>Looking for saved games... %1 found so far</source>
        <translation>저장된 게임을 찾는 중... 지금까지 %1개 찾음</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="405"/>
        <source>%1 of %2 shown</source>
        <translation>%2개 중 %1개 표시</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>1 saved game found</source>
        <translation>저장된 게임 1개를 찾았습니다</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>%1 saved games found</source>
        <translation>저장된 게임 %1개를 찾았습니다</translation>
    </message>
</context>
<context>
    <name>CharacterForm</name>
    <message>
        <location filename="../formtemplate.h" line="44"/>
        <source>Character Name:</source>
        <translation>캐릭터 이름:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="45"/>
        <source>Strength:</source>
        <translation>힘:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="46"/>
        <source>Integrity:</source>
        <translation>고결성:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="47"/>
        <source>Agility:</source>
        <translation>민첩성:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="48"/>
        <source>Will Power:</source>
        <translation>의지력:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="49"/>
        <source>End:</source>
        <translation>인내:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="50"/>
        <source>Personality:</source>
        <translation>매력:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="51"/>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="52"/>
        <source>Luck:</source>
        <translation>행운:</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <location filename="../../framework/strings.cpp" line="18"/>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="19"/>
        <source>Internal application error.</source>
        <translation>내부 응용 프로그램 오류입니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="20"/>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1에서 %2 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="21"/>
        <source>Please enter a positive integer.</source>
        <translation>양의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="22"/>
        <source>No error occurred.</source>
        <translation>오류가 발생하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="23"/>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1에 접근하는 중 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="24"/>
        <source>%1 was not found.</source>
        <translation>%1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="25"/>
        <source>%1 contains an invalid path.</source>
        <translation>%1에 잘못된 경로가 있습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="26"/>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>열린 파일이 너무 많아 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="27"/>
        <source>Access to %1 was denied.</source>
        <translation>%1에 대한 접근이 거부되었습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="28"/>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1에 잘못된 파일 핸들이 연결되었습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="29"/>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1은(는) 현재 디렉터리이므로 제거할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="30"/>
        <source>%1 could not be created because the directory is full.</source>
        <translation>디렉터리가 가득 차서 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="31"/>
        <source>Seek failed on %1</source>
        <translation>%1에서 탐색하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="32"/>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1에 접근하는 중 하드웨어 입출력 오류가 보고되었습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="33"/>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1에 접근하는 중 공유 위반이 발생했습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="34"/>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1에 접근하는 중 잠금 위반이 발생했습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="35"/>
        <source>Disk full while accessing %1.</source>
        <translation>%1에 접근하는 중 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="36"/>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1의 끝을 넘어 접근하려고 했습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="37"/>
        <source>Failed to open document.</source>
        <translation>문서를 열지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="38"/>
        <source>Failed to save document.</source>
        <translation>문서를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="39"/>
        <source>Save changes to %1?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="40"/>
        <source>Out of memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="41"/>
        <source>The name of %1 is not valid UTF-8 text, so it cannot be opened. Rename the folder.</source>
        <translation>%1의 이름이 올바른 UTF-8 텍스트가 아니므로 열 수 없습니다. 폴더 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="42"/>
        <source>%1 is a symbolic link that belongs to another user (%2), so it is not followed: a link someone else made could lead to any file, one of yours too.</source>
        <translation>%1은(는) 다른 사용자(%2)의 심볼릭 링크이므로 따라가지 않습니다. 다른 사람이 만든 링크는 어떤 파일이든, 당신의 파일도 가리킬 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>KarvathSave</name>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="46"/>
        <source>&apos;%1&apos; is longer than the %2 characters a field takes.</source>
        <translation>&apos;%1&apos;은(는) 필드에 들어가는 %2자보다 깁니다.</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="59"/>
        <source>&apos;%1&apos; is not taken. %2</source>
        <translation>&apos;%1&apos;은(는) 받아들일 수 없습니다. %2</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="62"/>
        <source>%1 (%2 in the saved game)</source>
        <translation>%1 (저장된 게임의 값 %2)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="43"/>
        <source>show [--json] FILE</source>
        <translation>show [--json] FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="44"/>
        <source>print the character&apos;s name and attributes</source>
        <translation>캐릭터의 이름과 능력치 출력</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="45"/>
        <source>Prints the character&apos;s name and eight attributes of the saved game FILE: for
each attribute its value (its first copy, which the window shows), its four
copies (two in the variables file, two in the tree file) and whether they
agree; whether the tree file was found, and the lengths of both files.

  --json   print one JSON object instead, for scripts (see karvath-save(1))
</source>
        <translation>저장된 게임 FILE의 캐릭터 이름과 능력치 8개를 출력합니다. 능력치마다
값(창에 표시되는 첫 번째 사본), 사본 4개(변수 파일에 2개, 트리 파일에
2개)와 그 일치 여부를 출력하고, 트리 파일을 찾았는지와 두 파일의 길이도
출력합니다.

  --json   대신 스크립트용 JSON 객체 하나를 출력 (karvath-save(1) 참고)
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="53"/>
        <source>set [--force] FILE ATTRIBUTE=VALUE...</source>
        <translation>set [--force] FILE ATTRIBUTE=VALUE...</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="54"/>
        <source>set attributes and save, as the window&apos;s Save does</source>
        <translation>창의 저장과 같은 방식으로 능력치를 설정하고 저장</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="55"/>
        <source>Sets attributes of the saved game FILE and saves it the way the window&apos;s Save
does. ATTRIBUTE is an attribute&apos;s name as the window shows it, in any letter
case, spaces optional: strength, &quot;Will Power&quot;, willpower, end or endurance.
VALUE is a whole number from 0 to 99, read by the same rules as the window&apos;s
fields, and at most 31 characters long, as much as a field takes. Attributes
not named keep their saved value. Every attribute is then written into all
four of its copies.

All values are checked before anything is written. Nothing is written when a
value is refused, or when another program changed the files since they were
read. Like the window&apos;s first save after a load, it backs up what the files
hold before it writes them (see &apos;karvath-save help backups&apos;).

  --force  change FILE even though it is not named savevars.dat
</source>
        <translation>저장된 게임 FILE의 능력치를 설정하고 창의 저장과 같은 방식으로 저장합니다.
ATTRIBUTE는 창에 표시되는 능력치 이름이며 대소문자를 가리지 않고 공백은
생략할 수 있습니다: strength, &quot;Will Power&quot;, willpower, end 또는 endurance.
VALUE는 0부터 99까지의 정수로, 창의 필드와 같은 규칙으로 읽으며 필드에
들어가는 만큼인 31자까지 쓸 수 있습니다. 지정하지 않은 능력치는 저장된
값을 유지합니다. 그런 다음 모든 능력치를 네 사본 모두에 씁니다.

무엇이든 쓰기 전에 모든 값을 검사합니다. 값이 거부되거나, 파일을 읽은 뒤
다른 프로그램이 파일을 변경했다면 아무것도 쓰지 않습니다. 불러온 뒤 창에서
처음 저장할 때처럼, 파일을 쓰기 전에 그 내용을 백업합니다
(&apos;karvath-save help backups&apos; 참고).

  --force  이름이 savevars.dat가 아니더라도 FILE을 변경
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="71"/>
        <source>check FILE...</source>
        <translation>check FILE...</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="72"/>
        <source>check that saved games are sound</source>
        <translation>저장된 게임에 문제가 없는지 검사</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="73"/>
        <source>Checks each saved game FILE and prints one line for each problem: the tree
file is missing, an attribute&apos;s copies disagree, a value is over 99, an
interrupted save is pending. Nothing is printed for a sound saved game. The
exit status is 0 when all are sound, 1 when a problem was found, 2 when a
file could not be read.
</source>
        <translation>저장된 게임 FILE을 하나씩 검사하고 문제마다 한 줄을 출력합니다: 트리
파일이 없음, 능력치의 사본이 서로 다름, 값이 99를 넘음, 중단된 저장이
남아 있음. 문제가 없는 저장된 게임에 대해서는 아무것도 출력하지 않습니다.
종료 상태는 모두 문제가 없으면 0, 문제를 찾으면 1, 파일을 읽을 수 없으면
2입니다.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="80"/>
        <source>backups [--json] FILE</source>
        <translation>backups [--json] FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="81"/>
        <source>list the backups of a saved game, newest first</source>
        <translation>저장된 게임의 백업을 최신순으로 나열</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="82"/>
        <source>Lists the backups of the saved game FILE, newest first: for each its id, the
time it was made, the eight values and the character&apos;s name. A backup holds
the whole variables file and the tree file&apos;s first 512 bytes. One is made
before the first save after each load, by the window and by set, and before
a restore. The setting KeepBackups says how many of each saved game are kept:
20 unless it is set, none when it is 0 (see karvath-save(1)). A damaged backup
is listed too, as its id and why it is damaged.

  --json   print one JSON object instead, for scripts (see karvath-save(1))
</source>
        <translation>저장된 게임 FILE의 백업을 최신순으로 나열합니다. 백업마다 ID, 만든 시각,
값 8개와 캐릭터 이름을 출력합니다. 백업에는 변수 파일 전체와 트리 파일의
처음 512바이트가 들어 있습니다. 백업은 불러온 뒤 처음 저장하기 전에(창과
set 모두) 그리고 복원하기 전에 만들어집니다. KeepBackups 설정은 저장된
게임마다 보관할 백업 수를 정합니다. 설정하지 않으면 20개, 0이면 보관하지
않습니다(karvath-save(1) 참고). 손상된 백업도 ID와 손상된 이유와 함께
나열됩니다.

  --json   대신 스크립트용 JSON 객체 하나를 출력 (karvath-save(1) 참고)
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="93"/>
        <source>restore [--force] FILE [ID]</source>
        <translation>restore [--force] FILE [ID]</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="94"/>
        <source>put a backup back, the newest unless ID is given</source>
        <translation>백업을 복원 (ID를 지정하지 않으면 가장 최신 백업)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="95"/>
        <source>Puts the backup ID of the saved game FILE back, the newest sound one when ID
is not given: the whole variables file and the tree file&apos;s first 512 bytes;
the rest of the tree file stays as it is. What the files hold now is backed
up first, so restoring the newest backup again undoes a restore. The files are
written the way the window&apos;s Save writes them: nothing is written when another
program changed them since they were read. The exit status is 2 when there
is no such backup, as for diff, or when it is damaged: a damaged backup is
never restored.

  --force  change FILE even though it is not named savevars.dat
</source>
        <translation>저장된 게임 FILE의 백업 ID를 복원합니다. ID를 지정하지 않으면 손상되지 않은
가장 최신 백업을 복원합니다. 변수 파일 전체와 트리 파일의 처음 512바이트를
복원하며 트리 파일의 나머지는 그대로 둡니다. 현재 파일 내용을 먼저 백업하므로
가장 최신 백업을 다시 복원하면 복원을 되돌릴 수 있습니다. 파일은 창의 저장과
같은 방식으로 씁니다. 파일을 읽은 뒤 다른 프로그램이 변경했다면 아무것도 쓰지
않습니다. 종료 상태는 diff와 마찬가지로 그런 백업이 없을 때, 또는 백업이
손상되었을 때 2입니다. 손상된 백업은 절대 복원하지 않습니다.

  --force  이름이 savevars.dat가 아니더라도 FILE을 변경
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="107"/>
        <source>diff [--json] FILE OTHER|--backup ID</source>
        <translation>diff [--json] FILE OTHER|--backup ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="108"/>
        <source>compare two saved games, or one with a backup</source>
        <translation>두 저장된 게임 또는 저장된 게임과 백업을 비교</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="109"/>
        <source>Compares the saved game FILE with the saved game OTHER, or with its backup ID
(the number &apos;backups&apos; lists), and prints them side by side: the character&apos;s
name and the eight values (each attribute&apos;s first copy, which the window
shows). A row whose sides differ ends in &quot;differs&quot;; a value whose copies
disagree in its saved game or backup is marked with a *. Both are only read.

The exit status is 0 when the names and the eight values are the same, 1 when
they differ, 2 when a file could not be read or the backup is not there or
is damaged.

  --backup ID  compare FILE with its backup ID instead of another saved game
  --json       print one JSON object instead, for scripts (see karvath-save(1))
</source>
        <translation>저장된 게임 FILE을 저장된 게임 OTHER 또는 그 백업 ID(&apos;backups&apos;가 나열하는
번호)와 비교하여 나란히 출력합니다: 캐릭터 이름과 값 8개(창에 표시되는
각 능력치의 첫 번째 사본). 양쪽이 다른 행은 끝에 &quot;다름&quot;이 붙고, 저장된
게임이나 백업 안에서 사본이 서로 다른 값에는 *가 표시됩니다. 둘 다 읽기만
합니다.

종료 상태는 이름과 값 8개가 같으면 0, 다르면 1, 파일을 읽을 수 없거나
백업이 없거나 손상되었으면 2입니다.

  --backup ID  다른 저장된 게임 대신 FILE의 백업 ID와 비교
  --json       대신 스크립트용 JSON 객체 하나를 출력 (karvath-save(1) 참고)
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="123"/>
        <source>list [--json] [FOLDER]</source>
        <translation>list [--json] [FOLDER]</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="124"/>
        <source>list the saved games under a folder, or in every place</source>
        <translation>폴더 아래 또는 모든 위치의 저장된 게임을 나열</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="125"/>
        <source>Lists every saved game under FOLDER: each folder, FOLDER itself and down to
three levels below it, that holds a file named savevars.dat in any letter
case. One line each, in the order of their folders: the folder (relative to
FOLDER), the character&apos;s name, the eight values, when the variables file was
last written, and a note when something is wrong: no tree file, copies that
disagree, a value over 99, an interrupted save pending, a file or folder that
cannot be read. Only the name and the copies are read from each saved game;
no symbolic link out of FOLDER or into a loop is followed. The exit status
is 0, 1 when a saved game has a problem (as for check), 2 when FOLDER cannot
be read.

Without FOLDER, lists the saved games of every place &apos;karvath-save places&apos;
finds, in one list: each place&apos;s own saved games, the places in the order
found, each folder in full. The exit status is 2 when a place could not be
read again; the others are listed still.

  --json   print one JSON object instead, for scripts (see karvath-save(1))
</source>
        <translation>FOLDER 아래의 모든 저장된 게임을 나열합니다. FOLDER 자체와 그 아래 세
단계까지의 폴더 중 대소문자와 관계없이 savevars.dat라는 파일이 있는 폴더가
대상입니다. 폴더 순서대로 한 줄씩 출력합니다: 폴더(FOLDER 기준 상대 경로),
캐릭터 이름, 값 8개, 변수 파일을 마지막으로 쓴 시각, 그리고 문제가 있을 때의
메모(트리 파일 없음, 서로 다른 사본, 99를 넘는 값, 남아 있는 중단된 저장,
읽을 수 없는 파일이나 폴더). 각 저장된 게임에서는 이름과 사본만 읽으며,
FOLDER 밖이나 순환으로 이어지는 심볼릭 링크는 따라가지 않습니다. 종료 상태는
0, 저장된 게임에 문제가 있으면 1(check와 같음), FOLDER를 읽을 수 없으면
2입니다.

FOLDER가 없으면 &apos;karvath-save places&apos;가 찾는 모든 위치의 저장된 게임을 한
목록으로 나열합니다: 위치마다 그 위치의 저장된 게임을, 위치는 찾은 순서대로,
폴더는 전체 경로로 출력합니다. 어떤 위치를 다시 읽을 수 없으면 종료 상태는
2이며, 나머지는 그래도 나열됩니다.

  --json   대신 스크립트용 JSON 객체 하나를 출력 (karvath-save(1) 참고)
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="144"/>
        <source>places [--json]</source>
        <translation>places [--json]</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="145"/>
        <source>list the folders on this machine that hold saved games</source>
        <translation>이 컴퓨터에서 저장된 게임이 있는 폴더를 나열</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="146"/>
        <source>Finds, without being told, the folders on this machine that hold saved games,
as the window&apos;s Saved Games dialog finds them, and lists them one line each:
what the place is, how many saved games it holds, its folder, and a note
when it could not be read fully. Looked in: the home&apos;s game folders (~/Games,
~/Documents/My Games, ~/Saved Games), Wine prefixes (~/.wine and
~/.local/share/wineprefixes), every Steam library with its games&apos; folders and
Proton prefixes, Lutris, Bottles and Heroic prefixes, Steam libraries on
removable media (under /media and /run/media), and the folders chosen in the
window&apos;s Saved Games dialog. A saved game reached by two ways is counted
once; nothing is written. &apos;karvath-save list&apos; without FOLDER lists the saved
games of every place. The exit status is 0, also when no place is found.

  --json   print one JSON array instead, for scripts (see karvath-save(1))
</source>
        <translation>이 컴퓨터에서 저장된 게임이 있는 폴더를 창의 저장된 게임 대화 상자와 같은
방식으로 스스로 찾아 한 줄씩 나열합니다: 위치의 종류, 저장된 게임 수, 폴더,
그리고 전부 읽지 못했을 때의 메모. 찾는 곳: 홈의 게임 폴더(~/Games,
~/Documents/My Games, ~/Saved Games), Wine 접두사(~/.wine 및
~/.local/share/wineprefixes), 모든 Steam 라이브러리와 그 게임 폴더 및
Proton 접두사, Lutris·Bottles·Heroic 접두사, 이동식 미디어(/media 및
/run/media 아래)의 Steam 라이브러리, 창의 저장된 게임 대화 상자에서 선택한
폴더. 두 경로로 닿는 저장된 게임은 한 번만 세며, 아무것도 쓰지 않습니다.
FOLDER 없이 &apos;karvath-save list&apos;를 실행하면 모든 위치의 저장된 게임을
나열합니다. 종료 상태는 위치를 하나도 찾지 못해도 0입니다.

  --json   대신 스크립트용 JSON 배열 하나를 출력 (karvath-save(1) 참고)
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="161"/>
        <source>help [COMMAND]</source>
        <translation>help [COMMAND]</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="162"/>
        <source>print help on a command</source>
        <translation>명령의 도움말 출력</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="163"/>
        <source>Prints what COMMAND does and takes; without COMMAND, the summary of all.
&apos;karvath-save --help COMMAND&apos; does the same.
</source>
        <translation>COMMAND가 하는 일과 받는 인자를 출력합니다. COMMAND가 없으면 전체 요약을
출력합니다. &apos;karvath-save --help COMMAND&apos;도 같습니다.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="207"/>
        <source>%1 takes no arguments; &apos;%2&apos; was given</source>
        <translation>%1은(는) 인자를 받지 않는데 &apos;%2&apos;이(가) 주어졌습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="223"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="225"/>
        <location filename="../../cli/karvathsave.cpp" line="380"/>
        <source>&apos;%1&apos; is not a karvath-save command</source>
        <translation>&apos;%1&apos;은(는) karvath-save 명령이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="239"/>
        <source>Nothing could be printed: standard output is closed.</source>
        <translation>아무것도 출력할 수 없습니다: 표준 출력이 닫혀 있습니다.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="241"/>
        <source>Not everything could be printed: the program reading standard output ended first (a broken pipe).</source>
        <translation>전부 출력하지 못했습니다: 표준 출력을 읽던 프로그램이 먼저 끝났습니다(파이프 끊김).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="243"/>
        <source>standard output</source>
        <translation>표준 출력</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="249"/>
        <source>Usage: karvath-save COMMAND [ARGUMENTS]

Looks at, checks and changes a Karvath saved game without the window. FILE is
the saved game&apos;s variables file (savevars.dat); its tree file savetree.dat is
found in the same folder. FILE may also be the tree file or the folder, as in
the window: either stands for the variables file in that folder.

Commands:
</source>
        <translation>사용법: karvath-save COMMAND [ARGUMENTS]

창 없이 Karvath 저장된 게임을 살펴보고, 검사하고, 변경합니다. FILE은 저장된
게임의 변수 파일(savevars.dat)이며, 트리 파일 savetree.dat는 같은 폴더에서
찾습니다. 창에서처럼 FILE에 트리 파일이나 폴더를 지정해도 됩니다. 어느 쪽이든
그 폴더의 변수 파일을 뜻합니다.

명령:
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="262"/>
        <source>
Options:
  -h, --help [COMMAND]  print this summary, or the help on COMMAND, and exit
  -v, --version         print the name and version and exit

Exit status: 0 success; 1 a check found problems, a value was refused or the
saved games diff compares differ; 2 a file could not be opened, read or
written, or there is no such backup; 64 wrong usage. See karvath-save(1) for
more.

Examples:
  karvath-save show ~/Karvath/Saves/quick/savevars.dat
  karvath-save show ~/Karvath/Saves/quick
  karvath-save set savevars.dat strength=60 &quot;will power&quot;=40
  karvath-save restore savevars.dat 3
  karvath-save diff savevars.dat --backup 3
  karvath-save places
</source>
        <translation>
옵션:
  -h, --help [COMMAND]  이 요약 또는 COMMAND의 도움말을 출력하고 종료
  -v, --version         이름과 버전을 출력하고 종료

종료 상태: 0 성공, 1 check가 문제를 찾았거나 값이 거부되었거나 diff가 비교한
저장된 게임이 다름, 2 파일을 열거나 읽거나 쓸 수 없거나 그런 백업이 없음,
64 잘못된 사용법. 자세한 내용은 karvath-save(1)을 참고하십시오.

예:
  karvath-save show ~/Karvath/Saves/quick/savevars.dat
  karvath-save show ~/Karvath/Saves/quick
  karvath-save set savevars.dat strength=60 &quot;will power&quot;=40
  karvath-save restore savevars.dat 3
  karvath-save diff savevars.dat --backup 3
  karvath-save places
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="284"/>
        <location filename="../../cli/karvathsave.cpp" line="291"/>
        <source>Usage: karvath-save %1
</source>
        <translation>사용법: karvath-save %1
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="293"/>
        <source>See &apos;karvath-save --help&apos;.
</source>
        <translation>&apos;karvath-save --help&apos;를 참고하십시오.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="309"/>
        <source>%1: unknown option &apos;%2&apos;</source>
        <translation>%1: 알 수 없는 옵션 &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="363"/>
        <source>%1 is not named savevars.dat, so it may not be a saved game.
Add --force to change it anyway.</source>
        <translation>%1의 이름이 savevars.dat가 아니므로 저장된 게임이 아닐 수 있습니다.
그래도 변경하려면 --force를 추가하십시오.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="377"/>
        <source>help: only one COMMAND is taken</source>
        <translation>help: COMMAND는 하나만 받습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="393"/>
        <source>show: FILE is missing</source>
        <translation>show: FILE 인자가 없습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="395"/>
        <source>show: only one FILE is taken</source>
        <translation>show: FILE 인자는 하나만 받습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="397"/>
        <source>show: FILE is empty</source>
        <translation>show: FILE 인자가 비어 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="407"/>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2바이트)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="414"/>
        <source>not found (%1)</source>
        <translation>찾을 수 없음 (%1)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Tree file</source>
        <translation>트리 파일</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="178"/>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Attribute</source>
        <translation>능력치</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Copies</source>
        <translation>사본</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Agree</source>
        <translation>일치</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="458"/>
        <source>set: FILE is missing</source>
        <translation>set: FILE 인자가 없습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="460"/>
        <source>set: FILE is empty</source>
        <translation>set: FILE 인자가 비어 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="462"/>
        <source>set: no ATTRIBUTE=VALUE given</source>
        <translation>set: ATTRIBUTE=VALUE가 주어지지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="469"/>
        <source>set: &apos;%1&apos; is not ATTRIBUTE=VALUE</source>
        <translation>set: &apos;%1&apos;은(는) ATTRIBUTE=VALUE 형식이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="475"/>
        <source>set: &apos;%1&apos; is not an attribute; the attributes are %2</source>
        <translation>set: &apos;%1&apos;은(는) 능력치가 아닙니다. 능력치는 %2입니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="479"/>
        <source>set: %1 is given more than once</source>
        <translation>set: %1이(가) 두 번 이상 주어졌습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="520"/>
        <source>check: FILE is missing</source>
        <translation>check: FILE 인자가 없습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="522"/>
        <source>check: FILE is empty</source>
        <translation>check: FILE 인자가 비어 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="535"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="57"/>
        <source>an interrupted save is pending</source>
        <translation>중단된 저장이 남아 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="568"/>
        <source>%1: the copies disagree (%2)</source>
        <translation>%1: 사본이 서로 다릅니다 (%2)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="571"/>
        <source>%1: %2 is over %3</source>
        <translation>%1: %2이(가) %3을(를) 넘습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="574"/>
        <source>the tree file does not agree with the variables file; set makes it agree</source>
        <translation>트리 파일이 변수 파일과 일치하지 않습니다. set으로 일치시킬 수 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="42"/>
        <source>backups: FILE is missing</source>
        <translation>backups: FILE 인자가 없습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="44"/>
        <source>backups: only one FILE is taken</source>
        <translation>backups: FILE 인자는 하나만 받습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="46"/>
        <source>backups: FILE is empty</source>
        <translation>backups: FILE 인자가 비어 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="99"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="172"/>
        <source>There are no backups of %1.</source>
        <translation>%1의 백업이 없습니다.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Time</source>
        <translation>시각</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="119"/>
        <source>damaged: %1</source>
        <translation>손상됨: %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="139"/>
        <source>restore: FILE is missing</source>
        <translation>restore: FILE 인자가 없습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="141"/>
        <source>restore: FILE is empty</source>
        <translation>restore: FILE 인자가 비어 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="143"/>
        <source>restore: only one ID is taken</source>
        <translation>restore: ID는 하나만 받습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="148"/>
        <source>restore: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>restore: &apos;%1&apos;은(는) 백업 ID가 아닙니다. &apos;backups&apos;가 나열하는 번호를 지정하십시오</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="173"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="134"/>
        <source>There is no backup %1 of %2.</source>
        <translation>%2의 백업 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="186"/>
        <source>%1 was too short to be a saved game, so it was not backed up before the restore.
</source>
        <translation>%1은(는) 저장된 게임이라기에는 너무 짧아서 복원 전에 백업하지 않았습니다.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="79"/>
        <source>diff: --backup is given more than once</source>
        <translation>diff: --backup이 두 번 이상 주어졌습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="85"/>
        <source>diff: --backup needs an ID</source>
        <translation>diff: --backup에는 ID가 필요합니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="92"/>
        <source>diff: FILE is missing</source>
        <translation>diff: FILE 인자가 없습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="94"/>
        <source>diff: FILE is empty</source>
        <translation>diff: FILE 인자가 비어 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="97"/>
        <source>diff: give OTHER or --backup ID, not both</source>
        <translation>diff: OTHER와 --backup ID 중 하나만 지정하십시오</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="99"/>
        <source>diff: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>diff: &apos;%1&apos;은(는) 백업 ID가 아닙니다. &apos;backups&apos;가 나열하는 번호를 지정하십시오</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="102"/>
        <source>diff: OTHER or --backup ID is missing</source>
        <translation>diff: OTHER 또는 --backup ID가 없습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="104"/>
        <source>diff: only FILE and OTHER are taken</source>
        <translation>diff: FILE과 OTHER만 받습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="106"/>
        <source>diff: OTHER is empty</source>
        <translation>diff: OTHER 인자가 비어 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>First</source>
        <translation>첫 번째</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>Second</source>
        <translation>두 번째</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="129"/>
        <source>On disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="139"/>
        <source>%1 is damaged and cannot be read: %2.</source>
        <translation>%1이(가) 손상되어 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="148"/>
        <source>Backup %1</source>
        <translation>백업 %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="149"/>
        <source>made %1</source>
        <translation>%1에 만듦</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="204"/>
        <source>differs</source>
        <translation>다름</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="215"/>
        <source>%1 the copies of this value disagree; the first copy is shown</source>
        <translation>%1 이 값의 사본이 서로 다릅니다. 첫 번째 사본을 표시합니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <source>Written</source>
        <translation>기록 시각</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="149"/>
        <source>list: only one FOLDER is taken</source>
        <translation>list: FOLDER 인자는 하나만 받습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="151"/>
        <source>list: FOLDER is empty</source>
        <translation>list: FOLDER 인자가 비어 있습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="173"/>
        <source>There are no saved games in %1.</source>
        <translation>%1에 저장된 게임이 없습니다.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="223"/>
        <source>No saved games were found in the places looked in (see &apos;karvath-save help places&apos;).</source>
        <translation>찾아본 위치에서 저장된 게임을 찾지 못했습니다(&apos;karvath-save help places&apos; 참고).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="75"/>
        <source>places: no argument is taken; &apos;%1&apos; was given</source>
        <translation>places: 인자를 받지 않는데 &apos;%1&apos;이(가) 주어졌습니다</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="97"/>
        <source>No place that holds saved games was found.</source>
        <translation>저장된 게임이 있는 위치를 찾지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Place</source>
        <translation>위치</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Games</source>
        <translation>게임</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <location filename="../../framework/gui/messagebar.cpp" line="97"/>
        <location filename="../../framework/gui/messagebar.cpp" line="98"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SavedGamePlaces</name>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="202"/>
        <source>%1 is not a regular file</source>
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="221"/>
        <source>%1 is too large to be read</source>
        <translation>%1은(는) 너무 커서 읽을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="425"/>
        <source>not looked into: it lies on a network or user-space file system</source>
        <translation>찾아보지 않음: 네트워크 또는 사용자 공간 파일 시스템에 있습니다</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="492"/>
        <source>not every folder in it could be read: %1</source>
        <translation>그 안의 일부 폴더를 읽을 수 없었습니다: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="559"/>
        <source>Steam (Flatpak)</source>
        <translation>Steam (Flatpak)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="559"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="627"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="632"/>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="571"/>
        <source>its list of libraries is damaged</source>
        <translation>라이브러리 목록이 손상되었습니다</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="574"/>
        <source>not every library could be found: %1</source>
        <translation>일부 라이브러리를 찾을 수 없었습니다: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="583"/>
        <source>this library cannot be reached (its disk may be unplugged): %1</source>
        <translation>이 라이브러리에 접근할 수 없습니다(디스크가 분리되었을 수 있음): %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="597"/>
        <source>library on removable media %1</source>
        <translation>이동식 미디어 %1의 라이브러리</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="598"/>
        <source>library in %1</source>
        <translation>%1의 라이브러리</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="599"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="605"/>
        <source>%1, game folder %2, %3</source>
        <translation>%1, 게임 폴더 %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="609"/>
        <source>%1, Proton prefix of game %2, %3</source>
        <translation>%1, 게임 %2의 Proton 접두사, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="648"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="652"/>
        <source>Wine prefix in %1</source>
        <translation>%1의 Wine 접두사</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="681"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="692"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="701"/>
        <source>Lutris: %1</source>
        <translation>Lutris: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="714"/>
        <source>Bottles: %1</source>
        <translation>Bottles: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="724"/>
        <source>Heroic: %1</source>
        <translation>Heroic: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="757"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="759"/>
        <source>Chosen folder</source>
        <translation>선택한 폴더</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="778"/>
        <source>In your home: %1</source>
        <translation>홈 폴더: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameRow</name>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="367"/>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="370"/>
        <source>this folder cannot be read (%1)</source>
        <translation>이 폴더를 읽을 수 없음 (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="372"/>
        <source>the variables file cannot be read (%1)</source>
        <translation>변수 파일을 읽을 수 없음 (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="374"/>
        <source>damaged: the variables file is too short</source>
        <translation>손상됨: 변수 파일이 너무 짧음</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="376"/>
        <source>no tree file</source>
        <translation>트리 파일 없음</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="378"/>
        <source>the tree file cannot be read (%1)</source>
        <translation>트리 파일을 읽을 수 없음 (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="380"/>
        <source>copies that disagree</source>
        <translation>서로 다른 사본</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="382"/>
        <source>a value over %1</source>
        <translation>%1을(를) 넘는 값</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="384"/>
        <source>an interrupted save is pending</source>
        <translation>중단된 저장이 남아 있음</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../strings.cpp" line="21"/>
        <source>Karvath Editor

KarvathEdit


KarvathEdit.Document
KarvathEdit Document</source>
        <translation>Karvath Editor

KarvathEdit


KarvathEdit.Document
KarvathEdit 문서</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="22"/>
        <source>Show the backups of this saved game and put one back
Backups</source>
        <translation>이 저장된 게임의 백업을 보고 하나를 복원합니다
백업</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="23"/>
        <source>List the saved games in a folder and open one
Saved Games</source>
        <translation>폴더의 저장된 게임을 나열하고 하나를 엽니다
저장된 게임</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="24"/>
        <source>Karvath Editor</source>
        <translation>Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="25"/>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="26"/>
        <source>Create a new document
New</source>
        <translation>새 문서를 만듭니다
새로 만들기</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="27"/>
        <source>Open an existing document
Open</source>
        <translation>기존 문서를 엽니다
열기</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="28"/>
        <source>Save the active document
Save</source>
        <translation>현재 문서를 저장합니다
저장</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="29"/>
        <location filename="../strings.cpp" line="30"/>
        <location filename="../strings.cpp" line="31"/>
        <location filename="../strings.cpp" line="32"/>
        <location filename="../strings.cpp" line="33"/>
        <location filename="../strings.cpp" line="34"/>
        <location filename="../strings.cpp" line="35"/>
        <location filename="../strings.cpp" line="36"/>
        <location filename="../strings.cpp" line="37"/>
        <location filename="../strings.cpp" line="38"/>
        <location filename="../strings.cpp" line="39"/>
        <location filename="../strings.cpp" line="40"/>
        <location filename="../strings.cpp" line="41"/>
        <location filename="../strings.cpp" line="42"/>
        <location filename="../strings.cpp" line="43"/>
        <location filename="../strings.cpp" line="44"/>
        <source>Open this document</source>
        <translation>이 문서 열기</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="45"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>선택 영역을 복사하여 클립보드에 넣습니다
복사</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="46"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>선택 영역을 잘라내어 클립보드에 넣습니다
잘라내기</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="47"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>클립보드 내용을 삽입합니다
붙여넣기</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="48"/>
        <source>Undo the last action
Undo</source>
        <translation>마지막 작업을 취소합니다
실행 취소</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="49"/>
        <source>Display program information, version number and copyright
About Karvath Editor</source>
        <translation>프로그램 정보, 버전 번호, 저작권을 표시합니다
Karvath Editor 정보</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="50"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>응용 프로그램을 끝냅니다. 문서를 저장할지 묻습니다
끝내기</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="51"/>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="52"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="53"/>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="54"/>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>도구 모음을 표시하거나 숨깁니다
도구 모음 표시/숨기기</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="55"/>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>상태 표시줄을 표시하거나 숨깁니다
상태 표시줄 표시/숨기기</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="56"/>
        <source>Failed to create empty document.</source>
        <translation>빈 문서를 만들지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="57"/>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>시스템 레지스트리 항목을 제거했으며 INI 파일(있는 경우)을 삭제했습니다.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="20"/>
        <source>Usage: karvath-edit [FILE]
       karvath-edit -p|-pt FILE
       karvath-edit -Unregister [-Embedding]
       karvath-edit --help | --version

Edits a character&apos;s attributes in a Karvath saved game. FILE is the
saved game&apos;s variables file (savevars.dat). Without FILE the editor
starts with an empty, untitled document.

  -p, -pt FILE      open FILE in a hidden window and end (nothing is printed)
  -Unregister       remove the editor&apos;s settings and end
  -Unregserver      the same
  -Embedding        with -Unregister: say nothing
  -dde, -Automation start as without arguments
  -h, --help        print this summary and exit
  -v, --version     print the name and version and exit
</source>
        <translation>사용법: karvath-edit [FILE]
        karvath-edit -p|-pt FILE
        karvath-edit -Unregister [-Embedding]
        karvath-edit --help | --version

Karvath 저장된 게임에서 캐릭터의 능력치를 편집합니다. FILE은 저장된 게임의
변수 파일(savevars.dat)입니다. FILE이 없으면 제목 없는 빈 문서로
시작합니다.

  -p, -pt FILE      숨겨진 창에서 FILE을 열고 종료 (아무것도 출력하지 않음)
  -Unregister       편집기의 설정을 제거하고 종료
  -Unregserver      위와 같음
  -Embedding        -Unregister와 함께: 아무 메시지도 출력하지 않음
  -dde, -Automation 인자 없이 실행한 것처럼 시작
  -h, --help        이 요약을 출력하고 종료
  -v, --version     이름과 버전을 출력하고 종료
</translation>
    </message>
</context>
</TS>
