<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Редактирует персонажей сохранённых игр</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="35"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="40"/>
        <source>About Karvath Editor</source>
        <translation>О программе Karvath Editor</translation>
    </message>
</context>
<context>
    <name>Attribute</name>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Str</source>
        <translation>Сил</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Integrity</source>
        <translation>Цельность</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Int</source>
        <translation>Цел</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Will Power</source>
        <translation>Сила воли</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Wil</source>
        <translation>Вол</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agility</source>
        <translation>Ловкость</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agi</source>
        <translation>Лов</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>Endurance</source>
        <translation>Выносливость</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>End</source>
        <translation>Вын</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Personality</source>
        <translation>Личность</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Per</source>
        <translation>Лич</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Spd</source>
        <translation>Скр</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Luck</source>
        <translation>Удача</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Lck</source>
        <translation>Удч</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="56"/>
        <source>%1 can be changed by other users, so backups are not kept there.
Make the folder your own and private (chmod 700).</source>
        <translation>%1 могут изменять другие пользователи, поэтому резервные копии там не хранятся.
Сделайте папку своей и закрытой для других (chmod 700).</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="60"/>
        <source>%1 is a symbolic link, so backups are not kept there.</source>
        <translation>%1 — символическая ссылка, поэтому резервные копии там не хранятся.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="61"/>
        <source>%1 is damaged and cannot be restored: %2.</source>
        <translation>Файл %1 повреждён, и его нельзя восстановить: %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="62"/>
        <source>%1 has the highest number a backup can have, so no newer backup can be made.
Remove that file to make backups again.</source>
        <translation>У файла %1 наибольший номер, какой может быть у резервной копии, поэтому новую копию создать нельзя.
Удалите этот файл, чтобы снова создавать резервные копии.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="65"/>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="66"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="67"/>
        <source>it is not a whole backup</source>
        <translation>это неполная резервная копия</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="69"/>
        <source>the variables file it holds is too short to be a saved game</source>
        <translation>содержащийся в ней файл переменных слишком короткий для сохранения</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="70"/>
        <source>its checksums do not match its bytes</source>
        <translation>её контрольные суммы не совпадают с содержимым</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="71"/>
        <source>it cannot be read</source>
        <translation>её невозможно прочитать</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="72"/>
        <source>it is no longer there</source>
        <translation>её больше нет</translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Backup</source>
        <translation>Копия</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Made</source>
        <translation>Создана</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Name</source>
        <translation>Имя</translation>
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
        <translation>%1, сейчас на диске %2</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="184"/>
        <source>On disk now</source>
        <translation>Сейчас на диске</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="187"/>
        <source>Cannot be read: %1</source>
        <translation>Не удаётся прочитать: %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="199"/>
        <source>Backup %1 is damaged and cannot be restored: %2.</source>
        <translation>Резервная копия %1 повреждена, и её нельзя восстановить: %2.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="206"/>
        <source>Damaged</source>
        <translation>Повреждена</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="245"/>
        <source>Backups of %1</source>
        <translation>Резервные копии %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="250"/>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="282"/>
        <source>Checking the backups&apos; contents...</source>
        <translation>Проверка содержимого резервных копий...</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="286"/>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="288"/>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="291"/>
        <location filename="../../frame/cbackupsdlg.cpp" line="293"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="338"/>
        <source>Backups are turned off, so none is made before a save or a restore. To turn them on, set KeepBackups to the number of backups to keep (20, say) under [Settings] in %1.</source>
        <translation>Резервное копирование отключено, поэтому перед сохранением или восстановлением копии не создаются. Чтобы включить его, задайте в %1 в разделе [Settings] параметр KeepBackups — число хранимых копий (например, 20).</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="343"/>
        <source>There are no backups of this saved game yet. One is made before the first save after the saved game is opened.</source>
        <translation>Резервных копий этого сохранения пока нет. Копия создаётся перед первым сохранением после открытия игры.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="345"/>
        <source>Restoring a backup first backs up what is on disk now, so a restore can be undone by restoring that backup.</source>
        <translation>Перед восстановлением резервной копии текущее содержимое диска тоже копируется, так что восстановление можно отменить, восстановив эту копию.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="408"/>
        <source>Your changes to %1 are not saved. Restore the backup anyway?</source>
        <translation>Изменения в %1 не сохранены. Всё равно восстановить резервную копию?</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="422"/>
        <source>Backup %1 from %2 is restored; what was on disk before is backup %3.</source>
        <translation>Резервная копия %1 от %2 восстановлена; прежнее содержимое диска — резервная копия %3.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="423"/>
        <source>Backup %1 from %2 is restored.</source>
        <translation>Резервная копия %1 от %2 восстановлена.</translation>
    </message>
</context>
<context>
    <name>CKarvathEditApp</name>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="307"/>
        <source>Karvath Save Games (*.dat)|*.dat||</source>
        <translation>Сохранения Karvath (*.dat)|*.dat||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="309"/>
        <source>Open Karvath Save Game</source>
        <translation>Открытие сохранения Karvath</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="413"/>
        <source>Choose Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="438"/>
        <source>%1 is not a Karvath saved game.
Drop a saved game&apos;s folder, its %2 or its %3 onto the window to open it.</source>
        <translation>%1 не является сохранением Karvath.
Чтобы открыть сохранение, перетащите в окно его папку, файл %2 или файл %3.</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="506"/>
        <source>All Files (*.*)|*.*||</source>
        <translation>Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="507"/>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>CKarvathEditDoc</name>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="15"/>
        <source>%1 is a symbolic link. The files of a saved game are never used through a link, because a link can lead to a file outside the saved game.
Replace the link with the file itself.</source>
        <translation>%1 — символическая ссылка. Файлы сохранения никогда не используются через ссылку, потому что ссылка может вести к файлу за пределами сохранения.
Замените ссылку самим файлом.</translation>
    </message>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="24"/>
        <source>%1 is the tree file of a saved game, and no variables file (%2) lies beside it, so there is no saved game to open.
A saved game is opened by its variables file.</source>
        <translation>%1 — файл дерева сохранения, но рядом с ним нет файла переменных (%2), поэтому открывать нечего.
Сохранение открывается по файлу переменных.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="124"/>
        <source>This window holds no saved game, so saving it would leave %1 empty.
Nothing was written.</source>
        <translation>В этом окне нет сохранения, поэтому запись оставила бы %1 пустым.
Ничего не записано.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="134"/>
        <source>%1 belongs to another saved game.
Its tree file will be replaced too, with this one&apos;s.
Save anyway?</source>
        <translation>%1 относится к другому сохранению.
Его файл дерева тоже будет заменён файлом этого сохранения.
Всё равно сохранить?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="137"/>
        <source>%1 belongs to another saved game.
Its tree file will keep its own values, so the two files there will not match.
Save anyway?</source>
        <translation>%1 относится к другому сохранению.
Его файл дерева сохранит свои значения, и два файла там не будут совпадать.
Всё равно сохранить?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="149"/>
        <source>%1 has been changed by another program since it was opened.
Overwrite it with the values shown here?</source>
        <translation>После открытия файл %1 был изменён другой программой.
Перезаписать его значениями, показанными здесь?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="214"/>
        <source>%1 is read-only, so Save cannot write this saved game there.
Choose where to save a copy of the variables file instead.</source>
        <translation>%1 доступен только для чтения, поэтому команда «Сохранить» не может записать туда это сохранение.
Выберите, куда сохранить копию файла переменных.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="224"/>
        <source>%1 could not be put back as it was before this save, so it no longer matches %2.</source>
        <translation>Не удалось вернуть %1 в состояние до этого сохранения, поэтому он больше не соответствует %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc_backups.cpp" line="18"/>
        <source>A backup of %1 could not be made.
%2
Save anyway?</source>
        <translation>Не удалось создать резервную копию %1.
%2
Всё равно сохранить?</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="294"/>
        <source>The last save of %1 was interrupted before it was complete.
It has now been completed: both files of the saved game hold the saved values.</source>
        <translation>Последняя запись %1 была прервана до завершения.
Теперь она завершена: оба файла сохранения содержат записанные значения.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="297"/>
        <source>The last save of %1 was interrupted, and another program changed its files after that.
Nothing was written: the files are as that program left them.</source>
        <translation>Последняя запись %1 была прервана, а после этого другая программа изменила его файлы.
Ничего не записано: файлы остались такими, какими их оставила та программа.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="301"/>
        <source>%1 should be the journal of an interrupted save of %2, but it is not a file: it is a link, a folder or something else.
Nothing was changed. Delete %1 to open the saved game.</source>
        <translation>%1 должен быть журналом прерванной записи %2, но это не файл, а ссылка, папка или что-то другое.
Ничего не изменено. Удалите %1, чтобы открыть сохранение.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="305"/>
        <source>%1 is the journal of an interrupted save of %2, but it does not match that saved game, so it was not used and nothing was changed.
Delete %1 to open the saved game.</source>
        <translation>%1 — журнал прерванной записи %2, но он не соответствует этому сохранению, поэтому не использован, и ничего не изменено.
Удалите %1, чтобы открыть сохранение.</translation>
    </message>
    <message>
        <location filename="../../savegame/statefolder.cpp" line="116"/>
        <source>%1 can be changed by other users, so no save can keep its journal there.
Make the folder your own and private (chmod 700).</source>
        <translation>%1 могут изменять другие пользователи, поэтому хранить там журнал записи нельзя.
Сделайте папку своей и закрытой для других (chmod 700).</translation>
    </message>
</context>
<context>
    <name>CKarvathEditView</name>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="63"/>
        <source>A whole number from %1 to %2</source>
        <translation>Целое число от %1 до %2</translation>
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
        <translation>Сохранение на диске изменилось.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="202"/>
        <source>The saved game was changed on disk: %1.</source>
        <translation>Сохранение на диске изменилось: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="208"/>
        <source>The saved game changed on disk. Your changes here are not saved.</source>
        <translation>Сохранение на диске изменилось. Ваши изменения здесь не сохранены.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="209"/>
        <source>The saved game changed on disk: %1. Your changes here are not saved.</source>
        <translation>Сохранение на диске изменилось: %1. Ваши изменения здесь не сохранены.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <location filename="../../form/karvatheditview.cpp" line="219"/>
        <source>&amp;Reload</source>
        <translation>Загрузить &amp;заново</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <source>&amp;Keep My Changes</source>
        <translation>&amp;Оставить мои изменения</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="213"/>
        <source>The saved game is no longer at its place: %1 was moved or removed. The form keeps its values.</source>
        <translation>Сохранения больше нет на прежнем месте: %1 перемещён или удалён. Форма сохраняет свои значения.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="217"/>
        <source>The saved game changed on disk but could not be loaded again. The form keeps its values.
%1</source>
        <translation>Сохранение на диске изменилось, но загрузить его заново не удалось. Форма сохраняет свои значения.
%1</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="250"/>
        <source>This saved game is read-only: Save writes a copy of it, under a name you choose.</source>
        <translation>Это сохранение доступно только для чтения: команда «Сохранить» запишет его копию под выбранным вами именем.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="265"/>
        <source>The tree file does not agree with the variables file on %1; the form shows the variables file&apos;s values. Save makes them agree.</source>
        <translation>Файл дерева расходится с файлом переменных в значении «%1»; форма показывает значения файла переменных. Сохранение устранит расхождение.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="269"/>
        <source>The copies of %1 in the files do not agree; the form shows the first. Save makes them agree.</source>
        <translation>Копии значения «%1» в файлах расходятся; форма показывает первую. Сохранение устранит расхождение.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="304"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="316"/>
        <source>The saved game was changed on disk. Your changes are kept: %1.</source>
        <translation>Сохранение на диске изменилось. Ваши изменения оставлены: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="317"/>
        <source>The saved game was changed on disk. Your changes are kept: %1. The other values are as on disk: %2.</source>
        <translation>Сохранение на диске изменилось. Ваши изменения оставлены: %1. Остальные значения взяты с диска: %2.</translation>
    </message>
</context>
<context>
    <name>CKarvathFrame</name>
    <message>
        <location filename="../../frame/karvathframe.cpp" line="347"/>
        <source>%1[*] - %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="30"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="31"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="32"/>
        <source>Saved &amp;Games...</source>
        <translation>Сохранённые &amp;игры...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Сохранить	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="34"/>
        <source>&amp;Backups...</source>
        <translation>&amp;Резервные копии...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="36"/>
        <source>Recent File</source>
        <translation>Недавний файл</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="38"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>В&amp;ыход	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="39"/>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="40"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="42"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Вы&amp;резать	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="43"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="44"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Вставить	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="45"/>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="46"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="47"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="48"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="49"/>
        <source>&amp;About Karvath Editor...</source>
        <translation>&amp;О программе Karvath Editor...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="91"/>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="92"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="93"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="95"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="96"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="97"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="99"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="100"/>
        <source>About Karvath Editor</source>
        <translation>О программе Karvath Editor</translation>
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
Путь не существует.
Проверьте путь и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>CSavedGamesDlg</name>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="87"/>
        <source>Saved Games</source>
        <translation>Сохранённые игры</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="93"/>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Выбрать папку...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="99"/>
        <source>Looking for places with saved games...</source>
        <translation>Поиск мест с сохранениями...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="100"/>
        <source>&amp;Place:</source>
        <translation>&amp;Место:</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="120"/>
        <source>Type to filter by folder or name</source>
        <translation>Введите текст для фильтра по папке или имени</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="122"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Written</source>
        <translation>Записано</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="183"/>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="260"/>
        <source>No place with saved games was found</source>
        <translation>Мест с сохранениями не найдено</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="261"/>
        <source>Choose a place</source>
        <translation>Выберите место</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="268"/>
        <source>%1 (1 saved game)</source>
        <translation>%1 (1 сохранение)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="269"/>
        <source>%1 (%2 saved games)</source>
        <translation>%1 (сохранений: %2)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="299"/>
        <source>Saved games in %1</source>
        <translation>Сохранения в %1</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="378"/>
        <source>the saved game that is open</source>
        <translation>открытое сохранение</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="401"/>
        <source>Looking for saved games... %1 found so far</source>
        <translation>Поиск сохранений... Пока найдено: %1</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="405"/>
        <source>%1 of %2 shown</source>
        <translation>Показано %1 из %2</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>1 saved game found</source>
        <translation>Найдено 1 сохранение</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>%1 saved games found</source>
        <translation>Найдено сохранений: %1</translation>
    </message>
</context>
<context>
    <name>CharacterForm</name>
    <message>
        <location filename="../formtemplate.h" line="44"/>
        <source>Character Name:</source>
        <translation>Имя персонажа:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="45"/>
        <source>Strength:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="46"/>
        <source>Integrity:</source>
        <translation>Цельность:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="47"/>
        <source>Agility:</source>
        <translation>Ловкость:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="48"/>
        <source>Will Power:</source>
        <translation>Сила воли:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="49"/>
        <source>End:</source>
        <translation>Вын:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="50"/>
        <source>Personality:</source>
        <translation>Личность:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="51"/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="52"/>
        <source>Luck:</source>
        <translation>Удача:</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <location filename="../../framework/strings.cpp" line="18"/>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="19"/>
        <source>Internal application error.</source>
        <translation>Внутренняя ошибка приложения.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="20"/>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="21"/>
        <source>Please enter a positive integer.</source>
        <translation>Введите положительное целое число.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="22"/>
        <source>No error occurred.</source>
        <translation>Ошибок нет.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="23"/>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>При обращении к %1 произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="24"/>
        <source>%1 was not found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="25"/>
        <source>%1 contains an invalid path.</source>
        <translation>%1 содержит недопустимый путь.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="26"/>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Не удалось открыть %1: открыто слишком много файлов.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="27"/>
        <source>Access to %1 was denied.</source>
        <translation>Доступ к %1 запрещён.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="28"/>
        <source>An invalid file handle was associated with %1.</source>
        <translation>С %1 связан недопустимый дескриптор файла.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="29"/>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Не удалось удалить %1: это текущий каталог.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="30"/>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Не удалось создать %1: каталог заполнен.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="31"/>
        <source>Seek failed on %1</source>
        <translation>Ошибка позиционирования в %1</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="32"/>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>При обращении к %1 произошла аппаратная ошибка ввода-вывода.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="33"/>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>При обращении к %1 произошло нарушение совместного доступа.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="34"/>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>При обращении к %1 произошло нарушение блокировки.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="35"/>
        <source>Disk full while accessing %1.</source>
        <translation>При обращении к %1 диск оказался заполнен.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="36"/>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Попытка обращения к %1 за его концом.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="37"/>
        <source>Failed to open document.</source>
        <translation>Не удалось открыть документ.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="38"/>
        <source>Failed to save document.</source>
        <translation>Не удалось сохранить документ.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="39"/>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="40"/>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="41"/>
        <source>The name of %1 is not valid UTF-8 text, so it cannot be opened. Rename the folder.</source>
        <translation>Имя %1 не является допустимым текстом UTF-8, поэтому его нельзя открыть. Переименуйте папку.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="42"/>
        <source>%1 is a symbolic link that belongs to another user (%2), so it is not followed: a link someone else made could lead to any file, one of yours too.</source>
        <translation>%1 — символическая ссылка, принадлежащая другому пользователю (%2), поэтому по ней не выполняется переход: ссылка, созданная кем-то другим, может вести к любому файлу, в том числе к вашему.</translation>
    </message>
</context>
<context>
    <name>KarvathSave</name>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="46"/>
        <source>&apos;%1&apos; is longer than the %2 characters a field takes.</source>
        <translation>«%1» длиннее %2 символов, которые вмещает поле.</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="59"/>
        <source>&apos;%1&apos; is not taken. %2</source>
        <translation>«%1» не принято. %2</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="62"/>
        <source>%1 (%2 in the saved game)</source>
        <translation>%1 (%2 в сохранении)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="43"/>
        <source>show [--json] FILE</source>
        <translation>show [--json] FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="44"/>
        <source>print the character&apos;s name and attributes</source>
        <translation>вывести имя персонажа и его характеристики</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="45"/>
        <source>Prints the character&apos;s name and eight attributes of the saved game FILE: for
each attribute its value (its first copy, which the window shows), its four
copies (two in the variables file, two in the tree file) and whether they
agree; whether the tree file was found, and the lengths of both files.

  --json   print one JSON object instead, for scripts (see karvath-save(1))
</source>
        <translation>Выводит имя персонажа и восемь характеристик сохранения FILE: для каждой
характеристики — её значение (первую копию, которую показывает окно), четыре
копии (две в файле переменных, две в файле дерева) и совпадают ли они; найден
ли файл дерева, а также длины обоих файлов.

  --json   вывести один объект JSON для скриптов (см. karvath-save(1))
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
        <translation>задать характеристики и сохранить, как команда «Сохранить» в окне</translation>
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
        <translation>Задаёт характеристики сохранения FILE и записывает его так же, как команда
«Сохранить» в окне. ATTRIBUTE — название характеристики, как его показывает
окно, в любом регистре, пробелы необязательны: strength, &quot;Will Power&quot;,
willpower, end или endurance. VALUE — целое число от 0 до 99, читаемое по тем
же правилам, что и поля окна, длиной не более 31 символа — столько вмещает
поле. Неназванные характеристики сохраняют записанные значения. Затем каждая
характеристика записывается во все четыре свои копии.

Все значения проверяются до записи. Ничего не записывается, если какое-то
значение отклонено или если другая программа изменила файлы после их чтения.
Как и первое сохранение в окне после загрузки, перед записью создаётся
резервная копия содержимого файлов (см. &apos;karvath-save help backups&apos;).

  --force  изменить FILE, даже если он называется не savevars.dat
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
        <translation>проверить, что сохранения исправны</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="73"/>
        <source>Checks each saved game FILE and prints one line for each problem: the tree
file is missing, an attribute&apos;s copies disagree, a value is over 99, an
interrupted save is pending. Nothing is printed for a sound saved game. The
exit status is 0 when all are sound, 1 when a problem was found, 2 when a
file could not be read.
</source>
        <translation>Проверяет каждое сохранение FILE и выводит по строке на каждую проблему: нет
файла дерева, копии характеристики расходятся, значение больше 99, есть
незавершённая прерванная запись. Для исправного сохранения ничего не
выводится. Код возврата: 0, если все исправны, 1, если найдена проблема,
2, если файл не удалось прочитать.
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
        <translation>перечислить резервные копии сохранения, начиная с самой новой</translation>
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
        <translation>Перечисляет резервные копии сохранения FILE, начиная с самой новой: для каждой
— её номер, время создания, восемь значений и имя персонажа. Резервная копия
содержит весь файл переменных и первые 512 байт файла дерева. Она создаётся
перед первым сохранением после каждой загрузки — окном и командой set, — а
также перед восстановлением. Параметр KeepBackups задаёт, сколько копий
каждого сохранения хранить: 20, если он не задан, ни одной при значении 0
(см. karvath-save(1)). Повреждённая копия тоже выводится — её номер и причина
повреждения.

  --json   вывести один объект JSON для скриптов (см. karvath-save(1))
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
        <translation>восстановить резервную копию, самую новую, если ID не задан</translation>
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
        <translation>Восстанавливает резервную копию ID сохранения FILE, а если ID не задан — самую
новую исправную: весь файл переменных и первые 512 байт файла дерева;
остальная часть файла дерева не меняется. Текущее содержимое файлов сначала
копируется, поэтому повторное восстановление самой новой копии отменяет
восстановление. Файлы записываются так же, как их записывает команда
«Сохранить» в окне: ничего не записывается, если другая программа изменила их
после чтения. Код возврата — 2, если такой копии нет (как и для diff) или она
повреждена: повреждённая копия никогда не восстанавливается.

  --force  изменить FILE, даже если он называется не savevars.dat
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
        <translation>сравнить два сохранения или сохранение с резервной копией</translation>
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
        <translation>Сравнивает сохранение FILE с сохранением OTHER или с его резервной копией ID
(номер, который выводит &apos;backups&apos;) и выводит их рядом: имя персонажа и восемь
значений (первую копию каждой характеристики, которую показывает окно).
Строка с различающимися сторонами заканчивается словом «различается»;
значение, копии которого расходятся в его сохранении или резервной копии,
помечается *. Оба только читаются.

Код возврата: 0, если имена и восемь значений совпадают, 1, если различаются,
2, если файл не удалось прочитать или резервной копии нет либо она повреждена.

  --backup ID  сравнить FILE с его резервной копией ID, а не с OTHER
  --json       вывести один объект JSON для скриптов (см. karvath-save(1))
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
        <translation>перечислить сохранения в папке или во всех местах</translation>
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
        <translation>Перечисляет все сохранения в FOLDER: каждую папку — саму FOLDER и до трёх
уровней ниже, — в которой есть файл savevars.dat в любом регистре букв. По
строке на каждое, в порядке их папок: папка (относительно FOLDER), имя
персонажа, восемь значений, время последней записи файла переменных и
примечание, если что-то не так: нет файла дерева, копии расходятся, значение
больше 99, есть незавершённая прерванная запись, файл или папку не удаётся
прочитать. Из каждого сохранения читаются только имя и копии; символические
ссылки за пределы FOLDER или в цикл не отслеживаются. Код возврата: 0; 1, если
у сохранения есть проблема (как для check); 2, если FOLDER не удаётся
прочитать.

Без FOLDER перечисляет одним списком сохранения всех мест, которые находит
&apos;karvath-save places&apos;: собственные сохранения каждого места, места в порядке
нахождения, каждая папка полностью. Код возврата — 2, если место не удалось
прочитать повторно; остальные всё равно перечисляются.

  --json   вывести один объект JSON для скриптов (см. karvath-save(1))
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
        <translation>перечислить папки на этом компьютере, в которых есть сохранения</translation>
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
        <translation>Сам находит папки на этом компьютере, в которых есть сохранения, так же, как их
находит диалог «Сохранённые игры» в окне, и выводит по строке на каждую: что
это за место, сколько в нём сохранений, его папка и примечание, если её не
удалось прочитать полностью. Где ищется: игровые папки в домашнем каталоге
(~/Games, ~/Documents/My Games, ~/Saved Games), префиксы Wine (~/.wine и
~/.local/share/wineprefixes), каждая библиотека Steam с папками её игр и
префиксами Proton, префиксы Lutris, Bottles и Heroic, библиотеки Steam на
съёмных носителях (в /media и /run/media) и папки, выбранные в диалоге
«Сохранённые игры» в окне. Сохранение, доступное двумя путями, учитывается
один раз; ничего не записывается. &apos;karvath-save list&apos; без FOLDER перечисляет
сохранения всех мест. Код возврата — 0, в том числе если ни одного места не
найдено.

  --json   вывести один массив JSON для скриптов (см. karvath-save(1))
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
        <translation>вывести справку по команде</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="163"/>
        <source>Prints what COMMAND does and takes; without COMMAND, the summary of all.
&apos;karvath-save --help COMMAND&apos; does the same.
</source>
        <translation>Выводит, что делает и что принимает COMMAND; без COMMAND — сводку по всем
командам. &apos;karvath-save --help COMMAND&apos; делает то же самое.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="207"/>
        <source>%1 takes no arguments; &apos;%2&apos; was given</source>
        <translation>%1 не принимает аргументов; передано &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="223"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="225"/>
        <location filename="../../cli/karvathsave.cpp" line="380"/>
        <source>&apos;%1&apos; is not a karvath-save command</source>
        <translation>&apos;%1&apos; не является командой karvath-save</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="239"/>
        <source>Nothing could be printed: standard output is closed.</source>
        <translation>Ничего не удалось вывести: стандартный вывод закрыт.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="241"/>
        <source>Not everything could be printed: the program reading standard output ended first (a broken pipe).</source>
        <translation>Выведено не всё: программа, читавшая стандартный вывод, завершилась раньше (обрыв канала).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="243"/>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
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
        <translation>Использование: karvath-save COMMAND [ARGUMENTS]

Просматривает, проверяет и изменяет сохранение Karvath без окна. FILE — файл
переменных сохранения (savevars.dat); его файл дерева savetree.dat ищется в
той же папке. FILE может быть также файлом дерева или папкой, как в окне:
и то и другое обозначает файл переменных в этой папке.

Команды:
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
Параметры:
  -h, --help [COMMAND]  вывести эту сводку или справку по COMMAND и выйти
  -v, --version         вывести название и версию и выйти

Код возврата: 0 — успех; 1 — check нашла проблемы, значение отклонено или
сохранения, сравниваемые diff, различаются; 2 — файл не удалось открыть,
прочитать или записать либо такой резервной копии нет; 64 — неверное
использование. Подробнее см. karvath-save(1).

Примеры:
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
        <translation>Использование: karvath-save %1
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="293"/>
        <source>See &apos;karvath-save --help&apos;.
</source>
        <translation>См. &apos;karvath-save --help&apos;.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="309"/>
        <source>%1: unknown option &apos;%2&apos;</source>
        <translation>%1: неизвестный параметр &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="363"/>
        <source>%1 is not named savevars.dat, so it may not be a saved game.
Add --force to change it anyway.</source>
        <translation>%1 называется не savevars.dat, поэтому это может быть не сохранение.
Добавьте --force, чтобы всё равно изменить его.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="377"/>
        <source>help: only one COMMAND is taken</source>
        <translation>help: принимается только одна COMMAND</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="393"/>
        <source>show: FILE is missing</source>
        <translation>show: не указан FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="395"/>
        <source>show: only one FILE is taken</source>
        <translation>show: принимается только один FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="397"/>
        <source>show: FILE is empty</source>
        <translation>show: FILE пуст</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="407"/>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (байт: %2)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="414"/>
        <source>not found (%1)</source>
        <translation>не найден (%1)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Tree file</source>
        <translation>Файл дерева</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="178"/>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Attribute</source>
        <translation>Характеристика</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Agree</source>
        <translation>Совпадают</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="458"/>
        <source>set: FILE is missing</source>
        <translation>set: не указан FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="460"/>
        <source>set: FILE is empty</source>
        <translation>set: FILE пуст</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="462"/>
        <source>set: no ATTRIBUTE=VALUE given</source>
        <translation>set: не задано ни одного ATTRIBUTE=VALUE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="469"/>
        <source>set: &apos;%1&apos; is not ATTRIBUTE=VALUE</source>
        <translation>set: &apos;%1&apos; не имеет вида ATTRIBUTE=VALUE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="475"/>
        <source>set: &apos;%1&apos; is not an attribute; the attributes are %2</source>
        <translation>set: &apos;%1&apos; не является характеристикой; характеристики: %2</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="479"/>
        <source>set: %1 is given more than once</source>
        <translation>set: %1 задана более одного раза</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="520"/>
        <source>check: FILE is missing</source>
        <translation>check: не указан FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="522"/>
        <source>check: FILE is empty</source>
        <translation>check: FILE пуст</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="535"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="57"/>
        <source>an interrupted save is pending</source>
        <translation>есть незавершённая прерванная запись</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="568"/>
        <source>%1: the copies disagree (%2)</source>
        <translation>%1: копии расходятся (%2)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="571"/>
        <source>%1: %2 is over %3</source>
        <translation>%1: %2 больше %3</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="574"/>
        <source>the tree file does not agree with the variables file; set makes it agree</source>
        <translation>файл дерева расходится с файлом переменных; set устранит расхождение</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="42"/>
        <source>backups: FILE is missing</source>
        <translation>backups: не указан FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="44"/>
        <source>backups: only one FILE is taken</source>
        <translation>backups: принимается только один FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="46"/>
        <source>backups: FILE is empty</source>
        <translation>backups: FILE пуст</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="99"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="172"/>
        <source>There are no backups of %1.</source>
        <translation>Резервных копий %1 нет.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Id</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="119"/>
        <source>damaged: %1</source>
        <translation>повреждена: %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="139"/>
        <source>restore: FILE is missing</source>
        <translation>restore: не указан FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="141"/>
        <source>restore: FILE is empty</source>
        <translation>restore: FILE пуст</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="143"/>
        <source>restore: only one ID is taken</source>
        <translation>restore: принимается только один ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="148"/>
        <source>restore: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>restore: &apos;%1&apos; не является номером резервной копии: укажите номер, который выводит &apos;backups&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="173"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="134"/>
        <source>There is no backup %1 of %2.</source>
        <translation>Резервной копии %1 для %2 нет.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="186"/>
        <source>%1 was too short to be a saved game, so it was not backed up before the restore.
</source>
        <translation>%1 слишком короткий для сохранения, поэтому перед восстановлением его резервная копия не создана.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="79"/>
        <source>diff: --backup is given more than once</source>
        <translation>diff: --backup задан более одного раза</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="85"/>
        <source>diff: --backup needs an ID</source>
        <translation>diff: для --backup нужен ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="92"/>
        <source>diff: FILE is missing</source>
        <translation>diff: не указан FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="94"/>
        <source>diff: FILE is empty</source>
        <translation>diff: FILE пуст</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="97"/>
        <source>diff: give OTHER or --backup ID, not both</source>
        <translation>diff: укажите OTHER или --backup ID, но не оба</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="99"/>
        <source>diff: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>diff: &apos;%1&apos; не является номером резервной копии: укажите номер, который выводит &apos;backups&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="102"/>
        <source>diff: OTHER or --backup ID is missing</source>
        <translation>diff: не указан OTHER или --backup ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="104"/>
        <source>diff: only FILE and OTHER are taken</source>
        <translation>diff: принимаются только FILE и OTHER</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="106"/>
        <source>diff: OTHER is empty</source>
        <translation>diff: OTHER пуст</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>First</source>
        <translation>Первое</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>Second</source>
        <translation>Второе</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="129"/>
        <source>On disk</source>
        <translation>На диске</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="139"/>
        <source>%1 is damaged and cannot be read: %2.</source>
        <translation>%1 повреждён, и его нельзя прочитать: %2.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="148"/>
        <source>Backup %1</source>
        <translation>Копия %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="149"/>
        <source>made %1</source>
        <translation>создана %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="204"/>
        <source>differs</source>
        <translation>различается</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="215"/>
        <source>%1 the copies of this value disagree; the first copy is shown</source>
        <translation>%1 копии этого значения расходятся; показана первая копия</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <source>Written</source>
        <translation>Записано</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="149"/>
        <source>list: only one FOLDER is taken</source>
        <translation>list: принимается только одна FOLDER</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="151"/>
        <source>list: FOLDER is empty</source>
        <translation>list: FOLDER пуста</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="173"/>
        <source>There are no saved games in %1.</source>
        <translation>В %1 нет сохранений.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="223"/>
        <source>No saved games were found in the places looked in (see &apos;karvath-save help places&apos;).</source>
        <translation>В просмотренных местах сохранения не найдены (см. &apos;karvath-save help places&apos;).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="75"/>
        <source>places: no argument is taken; &apos;%1&apos; was given</source>
        <translation>places: аргументы не принимаются; передано &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="97"/>
        <source>No place that holds saved games was found.</source>
        <translation>Мест с сохранениями не найдено.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <location filename="../../framework/gui/messagebar.cpp" line="97"/>
        <location filename="../../framework/gui/messagebar.cpp" line="98"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SavedGamePlaces</name>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="202"/>
        <source>%1 is not a regular file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="221"/>
        <source>%1 is too large to be read</source>
        <translation>%1 слишком велик для чтения</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="425"/>
        <source>not looked into: it lies on a network or user-space file system</source>
        <translation>не просматривалось: находится в сетевой файловой системе или файловой системе пространства пользователя</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="492"/>
        <source>not every folder in it could be read: %1</source>
        <translation>не все папки в нём удалось прочитать: %1</translation>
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
        <translation>его список библиотек повреждён</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="574"/>
        <source>not every library could be found: %1</source>
        <translation>не все библиотеки удалось найти: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="583"/>
        <source>this library cannot be reached (its disk may be unplugged): %1</source>
        <translation>эта библиотека недоступна (возможно, её диск отключён): %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="597"/>
        <source>library on removable media %1</source>
        <translation>библиотека на съёмном носителе %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="598"/>
        <source>library in %1</source>
        <translation>библиотека в %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="599"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="605"/>
        <source>%1, game folder %2, %3</source>
        <translation>%1, папка игры %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="609"/>
        <source>%1, Proton prefix of game %2, %3</source>
        <translation>%1, префикс Proton игры %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="648"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="652"/>
        <source>Wine prefix in %1</source>
        <translation>префикс Wine в %1</translation>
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
        <translation>Выбранная папка</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="778"/>
        <source>In your home: %1</source>
        <translation>В домашнем каталоге: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameRow</name>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="367"/>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="370"/>
        <source>this folder cannot be read (%1)</source>
        <translation>эту папку не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="372"/>
        <source>the variables file cannot be read (%1)</source>
        <translation>файл переменных не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="374"/>
        <source>damaged: the variables file is too short</source>
        <translation>повреждено: файл переменных слишком короткий</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="376"/>
        <source>no tree file</source>
        <translation>нет файла дерева</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="378"/>
        <source>the tree file cannot be read (%1)</source>
        <translation>файл дерева не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="380"/>
        <source>copies that disagree</source>
        <translation>копии расходятся</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="382"/>
        <source>a value over %1</source>
        <translation>значение больше %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="384"/>
        <source>an interrupted save is pending</source>
        <translation>есть незавершённая прерванная запись</translation>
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
Документ KarvathEdit</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="22"/>
        <source>Show the backups of this saved game and put one back
Backups</source>
        <translation>Показать резервные копии этого сохранения и восстановить одну из них
Резервные копии</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="23"/>
        <source>List the saved games in a folder and open one
Saved Games</source>
        <translation>Показать сохранения в папке и открыть одно из них
Сохранённые игры</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="24"/>
        <source>Karvath Editor</source>
        <translation>Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="25"/>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="26"/>
        <source>Create a new document
New</source>
        <translation>Создать новый документ
Создать</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="27"/>
        <source>Open an existing document
Open</source>
        <translation>Открыть существующий документ
Открыть</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="28"/>
        <source>Save the active document
Save</source>
        <translation>Сохранить активный документ
Сохранить</translation>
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
        <translation>Открыть этот документ</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="45"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Скопировать выделенное в буфер обмена
Копировать</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="46"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Вырезать выделенное в буфер обмена
Вырезать</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="47"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Вставить содержимое буфера обмена
Вставить</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="48"/>
        <source>Undo the last action
Undo</source>
        <translation>Отменить последнее действие
Отменить</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="49"/>
        <source>Display program information, version number and copyright
About Karvath Editor</source>
        <translation>Показать сведения о программе, номер версии и авторские права
О программе Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="50"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Завершить работу приложения с предложением сохранить документы
Выход</translation>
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
        <translation>Показать или скрыть панель инструментов
Панель инструментов</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="55"/>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Показать или скрыть строку состояния
Строка состояния</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="56"/>
        <source>Failed to create empty document.</source>
        <translation>Не удалось создать пустой документ.</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="57"/>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Записи системного реестра удалены, файл INI (если был) удалён.</translation>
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
        <translation>Использование: karvath-edit [FILE]
               karvath-edit -p|-pt FILE
               karvath-edit -Unregister [-Embedding]
               karvath-edit --help | --version

Редактирует характеристики персонажа в сохранении Karvath. FILE — файл
переменных сохранения (savevars.dat). Без FILE редактор запускается с пустым
документом без имени.

  -p, -pt FILE      открыть FILE в скрытом окне и завершиться, ничего не выводя
  -Unregister       удалить настройки редактора и завершиться
  -Unregserver      то же самое
  -Embedding        вместе с -Unregister: ничего не сообщать
  -dde, -Automation запуститься как без аргументов
  -h, --help        вывести эту сводку и выйти
  -v, --version     вывести название и версию и выйти
</translation>
    </message>
</context>
</TS>
