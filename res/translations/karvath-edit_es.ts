<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Edita los personajes de las partidas guardadas</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="35"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="40"/>
        <source>About Karvath Editor</source>
        <translation>Acerca de Karvath Editor</translation>
    </message>
</context>
<context>
    <name>Attribute</name>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Strength</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Str</source>
        <translation>Fue</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Integrity</source>
        <translation>Integridad</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Int</source>
        <translation>Int</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Will Power</source>
        <translation>Voluntad</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Wil</source>
        <translation>Vol</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agility</source>
        <translation>Agilidad</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agi</source>
        <translation>Agi</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>Endurance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>End</source>
        <translation>Res</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Personality</source>
        <translation>Personalidad</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Per</source>
        <translation>Per</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Spd</source>
        <translation>Vel</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Lck</source>
        <translation>Sue</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="56"/>
        <source>%1 can be changed by other users, so backups are not kept there.
Make the folder your own and private (chmod 700).</source>
        <translation>Otros usuarios pueden modificar %1, así que allí no se guardan copias de seguridad.
Haga que la carpeta sea suya y privada (chmod 700).</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="60"/>
        <source>%1 is a symbolic link, so backups are not kept there.</source>
        <translation>%1 es un enlace simbólico, así que allí no se guardan copias de seguridad.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="61"/>
        <source>%1 is damaged and cannot be restored: %2.</source>
        <translation>%1 está dañado y no se puede restaurar: %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="62"/>
        <source>%1 has the highest number a backup can have, so no newer backup can be made.
Remove that file to make backups again.</source>
        <translation>%1 tiene el número más alto que puede tener una copia de seguridad, así que no se puede hacer ninguna más reciente.
Elimine ese archivo para volver a hacer copias de seguridad.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="65"/>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="66"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="67"/>
        <source>it is not a whole backup</source>
        <translation>no es una copia de seguridad completa</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="69"/>
        <source>the variables file it holds is too short to be a saved game</source>
        <translation>el archivo de variables que contiene es demasiado corto para ser una partida guardada</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="70"/>
        <source>its checksums do not match its bytes</source>
        <translation>sus sumas de comprobación no coinciden con sus bytes</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="71"/>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="72"/>
        <source>it is no longer there</source>
        <translation>ya no está</translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Backup</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Made</source>
        <translation>Creada</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>%1; ahora en disco: %2</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="184"/>
        <source>On disk now</source>
        <translation>Ahora en disco</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="187"/>
        <source>Cannot be read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="199"/>
        <source>Backup %1 is damaged and cannot be restored: %2.</source>
        <translation>La copia de seguridad %1 está dañada y no se puede restaurar: %2.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="206"/>
        <source>Damaged</source>
        <translation>Dañada</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="245"/>
        <source>Backups of %1</source>
        <translation>Copias de seguridad de %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="250"/>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="282"/>
        <source>Checking the backups&apos; contents...</source>
        <translation>Comprobando el contenido de las copias de seguridad...</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="286"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="288"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="291"/>
        <location filename="../../frame/cbackupsdlg.cpp" line="293"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="338"/>
        <source>Backups are turned off, so none is made before a save or a restore. To turn them on, set KeepBackups to the number of backups to keep (20, say) under [Settings] in %1.</source>
        <translation>Las copias de seguridad están desactivadas, así que no se hace ninguna antes de guardar o restaurar. Para activarlas, asigne a KeepBackups el número de copias que se conservarán (20, por ejemplo) en [Settings] de %1.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="343"/>
        <source>There are no backups of this saved game yet. One is made before the first save after the saved game is opened.</source>
        <translation>Aún no hay copias de seguridad de esta partida guardada. Se hace una antes del primer guardado después de abrirla.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="345"/>
        <source>Restoring a backup first backs up what is on disk now, so a restore can be undone by restoring that backup.</source>
        <translation>Al restaurar una copia de seguridad, antes se hace una copia de lo que hay ahora en el disco, así que una restauración se puede deshacer restaurando esa copia.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="408"/>
        <source>Your changes to %1 are not saved. Restore the backup anyway?</source>
        <translation>Los cambios en %1 no están guardados. ¿Restaurar la copia de seguridad de todos modos?</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="422"/>
        <source>Backup %1 from %2 is restored; what was on disk before is backup %3.</source>
        <translation>Se ha restaurado la copia de seguridad %1 (%2); lo que había antes en el disco es la copia de seguridad %3.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="423"/>
        <source>Backup %1 from %2 is restored.</source>
        <translation>Se ha restaurado la copia de seguridad %1 (%2).</translation>
    </message>
</context>
<context>
    <name>CKarvathEditApp</name>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="307"/>
        <source>Karvath Save Games (*.dat)|*.dat||</source>
        <translation>Partidas guardadas de Karvath (*.dat)|*.dat||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="309"/>
        <source>Open Karvath Save Game</source>
        <translation>Abrir partida guardada de Karvath</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="413"/>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="438"/>
        <source>%1 is not a Karvath saved game.
Drop a saved game&apos;s folder, its %2 or its %3 onto the window to open it.</source>
        <translation>%1 no es una partida guardada de Karvath.
Arrastre a la ventana la carpeta de una partida guardada, su %2 o su %3 para abrirla.</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="506"/>
        <source>All Files (*.*)|*.*||</source>
        <translation>Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="507"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>CKarvathEditDoc</name>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="15"/>
        <source>%1 is a symbolic link. The files of a saved game are never used through a link, because a link can lead to a file outside the saved game.
Replace the link with the file itself.</source>
        <translation>%1 es un enlace simbólico. Los archivos de una partida guardada nunca se usan a través de un enlace, porque un enlace puede llevar a un archivo fuera de la partida guardada.
Sustituya el enlace por el propio archivo.</translation>
    </message>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="24"/>
        <source>%1 is the tree file of a saved game, and no variables file (%2) lies beside it, so there is no saved game to open.
A saved game is opened by its variables file.</source>
        <translation>%1 es el archivo de árbol de una partida guardada y junto a él no hay ningún archivo de variables (%2), así que no hay ninguna partida guardada que abrir.
Una partida guardada se abre por su archivo de variables.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="124"/>
        <source>This window holds no saved game, so saving it would leave %1 empty.
Nothing was written.</source>
        <translation>Esta ventana no contiene ninguna partida guardada, así que guardarla dejaría %1 vacío.
No se ha escrito nada.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="134"/>
        <source>%1 belongs to another saved game.
Its tree file will be replaced too, with this one&apos;s.
Save anyway?</source>
        <translation>%1 pertenece a otra partida guardada.
Su archivo de árbol también se sustituirá por el de esta.
¿Guardar de todos modos?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="137"/>
        <source>%1 belongs to another saved game.
Its tree file will keep its own values, so the two files there will not match.
Save anyway?</source>
        <translation>%1 pertenece a otra partida guardada.
Su archivo de árbol conservará sus propios valores, así que los dos archivos de allí no coincidirán.
¿Guardar de todos modos?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="149"/>
        <source>%1 has been changed by another program since it was opened.
Overwrite it with the values shown here?</source>
        <translation>Otro programa ha modificado %1 desde que se abrió.
¿Sobrescribirlo con los valores que se muestran aquí?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="214"/>
        <source>%1 is read-only, so Save cannot write this saved game there.
Choose where to save a copy of the variables file instead.</source>
        <translation>%1 es de solo lectura, así que Guardar no puede escribir allí esta partida guardada.
Elija dónde guardar una copia del archivo de variables.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="224"/>
        <source>%1 could not be put back as it was before this save, so it no longer matches %2.</source>
        <translation>No se pudo dejar %1 como estaba antes de este guardado, así que ya no coincide con %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc_backups.cpp" line="18"/>
        <source>A backup of %1 could not be made.
%2
Save anyway?</source>
        <translation>No se pudo hacer una copia de seguridad de %1.
%2
¿Guardar de todos modos?</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="294"/>
        <source>The last save of %1 was interrupted before it was complete.
It has now been completed: both files of the saved game hold the saved values.</source>
        <translation>El último guardado de %1 se interrumpió antes de completarse.
Ya se ha completado: los dos archivos de la partida guardada contienen los valores guardados.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="297"/>
        <source>The last save of %1 was interrupted, and another program changed its files after that.
Nothing was written: the files are as that program left them.</source>
        <translation>El último guardado de %1 se interrumpió, y después otro programa modificó sus archivos.
No se ha escrito nada: los archivos están como los dejó ese programa.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="301"/>
        <source>%1 should be the journal of an interrupted save of %2, but it is not a file: it is a link, a folder or something else.
Nothing was changed. Delete %1 to open the saved game.</source>
        <translation>%1 debería ser el diario de un guardado interrumpido de %2, pero no es un archivo: es un enlace, una carpeta u otra cosa.
No se ha cambiado nada. Elimine %1 para abrir la partida guardada.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="305"/>
        <source>%1 is the journal of an interrupted save of %2, but it does not match that saved game, so it was not used and nothing was changed.
Delete %1 to open the saved game.</source>
        <translation>%1 es el diario de un guardado interrumpido de %2, pero no corresponde a esa partida guardada, así que no se ha usado y no se ha cambiado nada.
Elimine %1 para abrir la partida guardada.</translation>
    </message>
    <message>
        <location filename="../../savegame/statefolder.cpp" line="116"/>
        <source>%1 can be changed by other users, so no save can keep its journal there.
Make the folder your own and private (chmod 700).</source>
        <translation>Otros usuarios pueden modificar %1, así que ningún guardado puede dejar allí su diario.
Haga que la carpeta sea suya y privada (chmod 700).</translation>
    </message>
</context>
<context>
    <name>CKarvathEditView</name>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="63"/>
        <source>A whole number from %1 to %2</source>
        <translation>Un número entero de %1 a %2</translation>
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
        <translation>La partida guardada ha cambiado en el disco.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="202"/>
        <source>The saved game was changed on disk: %1.</source>
        <translation>La partida guardada ha cambiado en el disco: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="208"/>
        <source>The saved game changed on disk. Your changes here are not saved.</source>
        <translation>La partida guardada ha cambiado en el disco. Sus cambios aquí no están guardados.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="209"/>
        <source>The saved game changed on disk: %1. Your changes here are not saved.</source>
        <translation>La partida guardada ha cambiado en el disco: %1. Sus cambios aquí no están guardados.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <location filename="../../form/karvatheditview.cpp" line="219"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <source>&amp;Keep My Changes</source>
        <translation>&amp;Mantener mis cambios</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="213"/>
        <source>The saved game is no longer at its place: %1 was moved or removed. The form keeps its values.</source>
        <translation>La partida guardada ya no está en su sitio: %1 se ha movido o eliminado. El formulario conserva sus valores.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="217"/>
        <source>The saved game changed on disk but could not be loaded again. The form keeps its values.
%1</source>
        <translation>La partida guardada ha cambiado en el disco, pero no se ha podido volver a cargar. El formulario conserva sus valores.
%1</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="250"/>
        <source>This saved game is read-only: Save writes a copy of it, under a name you choose.</source>
        <translation>Esta partida guardada es de solo lectura: Guardar escribe una copia de ella con el nombre que usted elija.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="265"/>
        <source>The tree file does not agree with the variables file on %1; the form shows the variables file&apos;s values. Save makes them agree.</source>
        <translation>El archivo de árbol no coincide con el archivo de variables en %1; el formulario muestra los valores del archivo de variables. Guardar hace que coincidan.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="269"/>
        <source>The copies of %1 in the files do not agree; the form shows the first. Save makes them agree.</source>
        <translation>Las copias de %1 en los archivos no coinciden; el formulario muestra la primera. Guardar hace que coincidan.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="304"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="316"/>
        <source>The saved game was changed on disk. Your changes are kept: %1.</source>
        <translation>La partida guardada ha cambiado en el disco. Se conservan sus cambios: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="317"/>
        <source>The saved game was changed on disk. Your changes are kept: %1. The other values are as on disk: %2.</source>
        <translation>La partida guardada ha cambiado en el disco. Se conservan sus cambios: %1. Los demás valores son los del disco: %2.</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="31"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="32"/>
        <source>Saved &amp;Games...</source>
        <translation>&amp;Partidas guardadas...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="34"/>
        <source>&amp;Backups...</source>
        <translation>&amp;Copias de seguridad...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="36"/>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="38"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Salir	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="39"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="40"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="42"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="43"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="44"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="45"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="46"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="47"/>
        <source>&amp;Status Bar</source>
        <translation>Barra de e&amp;stado</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="48"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="49"/>
        <source>&amp;About Karvath Editor...</source>
        <translation>&amp;Acerca de Karvath Editor...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="91"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="92"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="93"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="95"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="96"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="97"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="99"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="100"/>
        <source>About Karvath Editor</source>
        <translation>Acerca de Karvath Editor</translation>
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
La ruta no existe.
Compruebe la ruta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CSavedGamesDlg</name>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="87"/>
        <source>Saved Games</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="93"/>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Elegir carpeta...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="99"/>
        <source>Looking for places with saved games...</source>
        <translation>Buscando lugares con partidas guardadas...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="100"/>
        <source>&amp;Place:</source>
        <translation>&amp;Lugar:</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="120"/>
        <source>Type to filter by folder or name</source>
        <translation>Escriba para filtrar por carpeta o nombre</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="122"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Written</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="183"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="260"/>
        <source>No place with saved games was found</source>
        <translation>No se encontró ningún lugar con partidas guardadas</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="261"/>
        <source>Choose a place</source>
        <translation>Elija un lugar</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="268"/>
        <source>%1 (1 saved game)</source>
        <translation>%1 (1 partida guardada)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="269"/>
        <source>%1 (%2 saved games)</source>
        <translation>%1 (%2 partidas guardadas)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="299"/>
        <source>Saved games in %1</source>
        <translation>Partidas guardadas en %1</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="378"/>
        <source>the saved game that is open</source>
        <translation>la partida guardada que está abierta</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="401"/>
        <source>Looking for saved games... %1 found so far</source>
        <translation>Buscando partidas guardadas... %1 encontradas hasta ahora</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="405"/>
        <source>%1 of %2 shown</source>
        <translation>Se muestran %1 de %2</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>1 saved game found</source>
        <translation>Se encontró 1 partida guardada</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>%1 saved games found</source>
        <translation>Se encontraron %1 partidas guardadas</translation>
    </message>
</context>
<context>
    <name>CharacterForm</name>
    <message>
        <location filename="../formtemplate.h" line="44"/>
        <source>Character Name:</source>
        <translation>Nombre del personaje:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="45"/>
        <source>Strength:</source>
        <translation>Fuerza:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="46"/>
        <source>Integrity:</source>
        <translation>Integridad:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="47"/>
        <source>Agility:</source>
        <translation>Agilidad:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="48"/>
        <source>Will Power:</source>
        <translation>Voluntad:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="49"/>
        <source>End:</source>
        <translation>Res:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="50"/>
        <source>Personality:</source>
        <translation>Personalidad:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="51"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="52"/>
        <source>Luck:</source>
        <translation>Suerte:</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <location filename="../../framework/strings.cpp" line="18"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="19"/>
        <source>Internal application error.</source>
        <translation>Error interno de la aplicación.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="20"/>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="21"/>
        <source>Please enter a positive integer.</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="22"/>
        <source>No error occurred.</source>
        <translation>No se produjo ningún error.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="23"/>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Se produjo un error desconocido al acceder a %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="24"/>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="25"/>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="26"/>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>No se pudo abrir %1 porque hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="27"/>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="28"/>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Se asoció un identificador de archivo no válido con %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="29"/>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>No se pudo eliminar %1 porque es el directorio actual.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="30"/>
        <source>%1 could not be created because the directory is full.</source>
        <translation>No se pudo crear %1 porque el directorio está lleno.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="31"/>
        <source>Seek failed on %1</source>
        <translation>Error de posicionamiento en %1</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="32"/>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Se notificó un error de E/S del hardware al acceder a %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="33"/>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de uso compartido al acceder a %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="34"/>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de bloqueo al acceder a %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="35"/>
        <source>Disk full while accessing %1.</source>
        <translation>Disco lleno al acceder a %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="36"/>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Se intentó acceder a %1 más allá de su final.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="37"/>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="38"/>
        <source>Failed to save document.</source>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="39"/>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="40"/>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="41"/>
        <source>The name of %1 is not valid UTF-8 text, so it cannot be opened. Rename the folder.</source>
        <translation>El nombre de %1 no es texto UTF-8 válido, así que no se puede abrir. Cambie el nombre de la carpeta.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="42"/>
        <source>%1 is a symbolic link that belongs to another user (%2), so it is not followed: a link someone else made could lead to any file, one of yours too.</source>
        <translation>%1 es un enlace simbólico que pertenece a otro usuario (%2), así que no se sigue: un enlace creado por otra persona podría llevar a cualquier archivo, también a uno suyo.</translation>
    </message>
</context>
<context>
    <name>KarvathSave</name>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="46"/>
        <source>&apos;%1&apos; is longer than the %2 characters a field takes.</source>
        <translation>&apos;%1&apos; tiene más de los %2 caracteres que admite un campo.</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="59"/>
        <source>&apos;%1&apos; is not taken. %2</source>
        <translation>No se admite &apos;%1&apos;. %2</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="62"/>
        <source>%1 (%2 in the saved game)</source>
        <translation>%1 (%2 en la partida guardada)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="43"/>
        <source>show [--json] FILE</source>
        <translation>show [--json] FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="44"/>
        <source>print the character&apos;s name and attributes</source>
        <translation>muestra el nombre y los atributos del personaje</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="45"/>
        <source>Prints the character&apos;s name and eight attributes of the saved game FILE: for
each attribute its value (its first copy, which the window shows), its four
copies (two in the variables file, two in the tree file) and whether they
agree; whether the tree file was found, and the lengths of both files.

  --json   print one JSON object instead, for scripts (see karvath-save(1))
</source>
        <translation>Muestra el nombre del personaje y los ocho atributos de la partida guardada
FILE: de cada atributo, su valor (su primera copia, la que muestra la
ventana), sus cuatro copias (dos en el archivo de variables, dos en el de
árbol) y si coinciden; también si se encontró el archivo de árbol y el tamaño
de ambos archivos.

  --json   muestra un objeto JSON en su lugar, para scripts (véase karvath-save(1))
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
        <translation>cambia atributos y guarda, como Guardar en la ventana</translation>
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
        <translation>Cambia atributos de la partida guardada FILE y la guarda como lo hace Guardar
en la ventana. ATTRIBUTE es el nombre de un atributo tal como lo muestra la
ventana, o en inglés, en mayúsculas o minúsculas y con o sin espacios: fuerza,
strength, &quot;Will Power&quot;, willpower, end o endurance. VALUE es un número entero
de 0 a 99, leído con las mismas reglas que los campos de la ventana, y de 31
caracteres como máximo, lo que admite un campo. Los atributos no nombrados
conservan su valor guardado. Después, cada atributo se escribe en sus cuatro
copias.

Todos los valores se comprueban antes de escribir nada. No se escribe nada si
se rechaza un valor o si otro programa modificó los archivos desde que se
leyeron. Como el primer guardado de la ventana tras una carga, hace una copia
de seguridad de lo que contienen los archivos antes de escribirlos (véase
&apos;karvath-save help backups&apos;).

  --force  modifica FILE aunque no se llame savevars.dat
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
        <translation>comprueba que las partidas guardadas estén en buen estado</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="73"/>
        <source>Checks each saved game FILE and prints one line for each problem: the tree
file is missing, an attribute&apos;s copies disagree, a value is over 99, an
interrupted save is pending. Nothing is printed for a sound saved game. The
exit status is 0 when all are sound, 1 when a problem was found, 2 when a
file could not be read.
</source>
        <translation>Comprueba cada partida guardada FILE y muestra una línea por cada problema:
falta el archivo de árbol, las copias de un atributo no coinciden, un valor
pasa de 99, hay un guardado interrumpido pendiente. No se muestra nada para
una partida guardada en buen estado. El código de salida es 0 si todas están
bien, 1 si se encontró un problema y 2 si no se pudo leer un archivo.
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
        <translation>lista las copias de seguridad de una partida guardada, la más reciente primero</translation>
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
        <translation>Lista las copias de seguridad de la partida guardada FILE, de la más reciente
a la más antigua: de cada una, su id, cuándo se hizo, los ocho valores y el
nombre del personaje. Una copia contiene todo el archivo de variables y los
primeros 512 bytes del archivo de árbol. Se hace una antes del primer guardado
tras cada carga, en la ventana y con set, y antes de cada restauración. El
ajuste KeepBackups indica cuántas se conservan de cada partida guardada: 20 si
no se ha definido, ninguna si es 0 (véase karvath-save(1)). Una copia dañada
también se lista, con su id y el motivo del daño.

  --json   muestra un objeto JSON en su lugar, para scripts (véase karvath-save(1))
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
        <translation>restaura una copia de seguridad, la más reciente si no se indica ID</translation>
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
        <translation>Restaura la copia de seguridad ID de la partida guardada FILE, o la más
reciente en buen estado si no se indica ID: todo el archivo de variables y los
primeros 512 bytes del archivo de árbol; el resto del archivo de árbol queda
como está. Antes se hace una copia de lo que contienen ahora los archivos, así
que restaurar de nuevo la copia más reciente deshace una restauración. Los
archivos se escriben como los escribe Guardar en la ventana: no se escribe
nada si otro programa los modificó desde que se leyeron. El código de salida
es 2 si no existe esa copia, como en diff, o si está dañada: una copia dañada
nunca se restaura.

  --force  modifica FILE aunque no se llame savevars.dat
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
        <translation>compara dos partidas guardadas, o una con una copia de seguridad</translation>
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
        <translation>Compara la partida guardada FILE con la partida guardada OTHER, o con su copia
de seguridad ID (el número que lista &apos;backups&apos;), y las muestra una junto a la
otra: el nombre del personaje y los ocho valores (la primera copia de cada
atributo, la que muestra la ventana). Una fila cuyos lados difieren termina en
&quot;difiere&quot;; un valor cuyas copias no coinciden en su partida guardada o copia
de seguridad se marca con un *. Ambas solo se leen.

El código de salida es 0 si los nombres y los ocho valores son iguales, 1 si
difieren y 2 si no se pudo leer un archivo o la copia no existe o está dañada.

  --backup ID  compara FILE con su copia de seguridad ID en vez de con otra partida
  --json       muestra un objeto JSON en su lugar, para scripts (véase karvath-save(1))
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
        <translation>lista las partidas guardadas de una carpeta, o de todos los lugares</translation>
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
        <translation>Lista todas las partidas guardadas bajo FOLDER: cada carpeta, la propia FOLDER
y hasta tres niveles por debajo, que contiene un archivo llamado savevars.dat
en mayúsculas o minúsculas. Una línea por partida, en el orden de sus carpetas:
la carpeta (relativa a FOLDER), el nombre del personaje, los ocho valores,
cuándo se escribió por última vez el archivo de variables y una nota si algo va
mal: no hay archivo de árbol, copias que no coinciden, un valor por encima de
99, un guardado interrumpido pendiente, un archivo o carpeta que no se puede
leer. De cada partida guardada solo se leen el nombre y las copias; no se sigue
ningún enlace simbólico que salga de FOLDER o forme un bucle. El código de
salida es 0, 1 si una partida guardada tiene un problema (como en check) o 2
si no se puede leer FOLDER.

Sin FOLDER, lista las partidas guardadas de todos los lugares que encuentra
&apos;karvath-save places&apos;, en una sola lista: las partidas de cada lugar, los
lugares en el orden en que se encontraron, cada carpeta completa. El código de
salida es 2 si un lugar no se pudo volver a leer; los demás se listan igual.

  --json   muestra un objeto JSON en su lugar, para scripts (véase karvath-save(1))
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
        <translation>lista las carpetas de este equipo que contienen partidas guardadas</translation>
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
        <translation>Encuentra, sin que se le indique, las carpetas de este equipo que contienen
partidas guardadas, como las encuentra el diálogo Partidas guardadas de la
ventana, y las lista una por línea: qué lugar es, cuántas partidas guardadas
contiene, su carpeta y una nota si no se pudo leer por completo. Dónde busca:
las carpetas de juegos de la carpeta personal (~/Games, ~/Documents/My Games,
~/Saved Games), los prefijos de Wine (~/.wine y ~/.local/share/wineprefixes),
cada biblioteca de Steam con las carpetas de sus juegos y prefijos de Proton,
los prefijos de Lutris, Bottles y Heroic, las bibliotecas de Steam en medios
extraíbles (en /media y /run/media) y las carpetas elegidas en el diálogo
Partidas guardadas de la ventana. Una partida guardada a la que se llega por
dos caminos se cuenta una vez; no se escribe nada. &apos;karvath-save list&apos; sin
FOLDER lista las partidas guardadas de todos los lugares. El código de salida
es 0, también cuando no se encuentra ningún lugar.

  --json   muestra un array JSON en su lugar, para scripts (véase karvath-save(1))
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
        <translation>muestra la ayuda de un comando</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="163"/>
        <source>Prints what COMMAND does and takes; without COMMAND, the summary of all.
&apos;karvath-save --help COMMAND&apos; does the same.
</source>
        <translation>Muestra qué hace COMMAND y qué admite; sin COMMAND, el resumen de todos.
&apos;karvath-save --help COMMAND&apos; hace lo mismo.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="207"/>
        <source>%1 takes no arguments; &apos;%2&apos; was given</source>
        <translation>%1 no admite argumentos; se dio &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="223"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="225"/>
        <location filename="../../cli/karvathsave.cpp" line="380"/>
        <source>&apos;%1&apos; is not a karvath-save command</source>
        <translation>&apos;%1&apos; no es un comando de karvath-save</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="239"/>
        <source>Nothing could be printed: standard output is closed.</source>
        <translation>No se pudo escribir nada: la salida estándar está cerrada.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="241"/>
        <source>Not everything could be printed: the program reading standard output ended first (a broken pipe).</source>
        <translation>No se pudo escribir todo: el programa que leía la salida estándar terminó antes (tubería rota).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="243"/>
        <source>standard output</source>
        <translation>la salida estándar</translation>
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
        <translation>Uso: karvath-save COMMAND [ARGUMENTS]

Examina, comprueba y modifica una partida guardada de Karvath sin la ventana.
FILE es el archivo de variables de la partida guardada (savevars.dat); su
archivo de árbol savetree.dat se busca en la misma carpeta. FILE también puede
ser el archivo de árbol o la carpeta, como en la ventana: ambos equivalen al
archivo de variables de esa carpeta.

Comandos:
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
Opciones:
  -h, --help [COMMAND]  muestra este resumen, o la ayuda de COMMAND, y sale
  -v, --version         muestra el nombre y la versión y sale

Código de salida: 0 éxito; 1 una comprobación encontró problemas, se rechazó
un valor o las partidas guardadas que compara diff difieren; 2 no se pudo
abrir, leer o escribir un archivo, o no existe esa copia de seguridad; 64 uso
incorrecto. Más información en karvath-save(1).

Ejemplos:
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
        <translation>Uso: karvath-save %1
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="293"/>
        <source>See &apos;karvath-save --help&apos;.
</source>
        <translation>Véase &apos;karvath-save --help&apos;.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="309"/>
        <source>%1: unknown option &apos;%2&apos;</source>
        <translation>%1: opción desconocida &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="363"/>
        <source>%1 is not named savevars.dat, so it may not be a saved game.
Add --force to change it anyway.</source>
        <translation>%1 no se llama savevars.dat, así que puede que no sea una partida guardada.
Añada --force para modificarlo de todos modos.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="377"/>
        <source>help: only one COMMAND is taken</source>
        <translation>help: solo se admite un COMMAND</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="393"/>
        <source>show: FILE is missing</source>
        <translation>show: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="395"/>
        <source>show: only one FILE is taken</source>
        <translation>show: solo se admite un FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="397"/>
        <source>show: FILE is empty</source>
        <translation>show: FILE está vacío</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="407"/>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="414"/>
        <source>not found (%1)</source>
        <translation>no encontrado (%1)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Tree file</source>
        <translation>Archivo de árbol</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="178"/>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Attribute</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Agree</source>
        <translation>Coinciden</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="458"/>
        <source>set: FILE is missing</source>
        <translation>set: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="460"/>
        <source>set: FILE is empty</source>
        <translation>set: FILE está vacío</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="462"/>
        <source>set: no ATTRIBUTE=VALUE given</source>
        <translation>set: no se indicó ningún ATTRIBUTE=VALUE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="469"/>
        <source>set: &apos;%1&apos; is not ATTRIBUTE=VALUE</source>
        <translation>set: &apos;%1&apos; no es ATTRIBUTE=VALUE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="475"/>
        <source>set: &apos;%1&apos; is not an attribute; the attributes are %2</source>
        <translation>set: &apos;%1&apos; no es un atributo; los atributos son %2</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="479"/>
        <source>set: %1 is given more than once</source>
        <translation>set: %1 se indica más de una vez</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="520"/>
        <source>check: FILE is missing</source>
        <translation>check: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="522"/>
        <source>check: FILE is empty</source>
        <translation>check: FILE está vacío</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="535"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="57"/>
        <source>an interrupted save is pending</source>
        <translation>hay un guardado interrumpido pendiente</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="568"/>
        <source>%1: the copies disagree (%2)</source>
        <translation>%1: las copias no coinciden (%2)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="571"/>
        <source>%1: %2 is over %3</source>
        <translation>%1: %2 es mayor que %3</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="574"/>
        <source>the tree file does not agree with the variables file; set makes it agree</source>
        <translation>el archivo de árbol no coincide con el archivo de variables; set hace que coincidan</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="42"/>
        <source>backups: FILE is missing</source>
        <translation>backups: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="44"/>
        <source>backups: only one FILE is taken</source>
        <translation>backups: solo se admite un FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="46"/>
        <source>backups: FILE is empty</source>
        <translation>backups: FILE está vacío</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="99"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="172"/>
        <source>There are no backups of %1.</source>
        <translation>No hay copias de seguridad de %1.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Time</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="119"/>
        <source>damaged: %1</source>
        <translation>dañada: %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="139"/>
        <source>restore: FILE is missing</source>
        <translation>restore: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="141"/>
        <source>restore: FILE is empty</source>
        <translation>restore: FILE está vacío</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="143"/>
        <source>restore: only one ID is taken</source>
        <translation>restore: solo se admite un ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="148"/>
        <source>restore: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>restore: &apos;%1&apos; no es el ID de una copia de seguridad: indique el número que lista &apos;backups&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="173"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="134"/>
        <source>There is no backup %1 of %2.</source>
        <translation>No existe la copia de seguridad %1 de %2.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="186"/>
        <source>%1 was too short to be a saved game, so it was not backed up before the restore.
</source>
        <translation>%1 era demasiado corto para ser una partida guardada, así que no se hizo una copia de seguridad antes de restaurar.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="79"/>
        <source>diff: --backup is given more than once</source>
        <translation>diff: --backup se indica más de una vez</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="85"/>
        <source>diff: --backup needs an ID</source>
        <translation>diff: --backup necesita un ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="92"/>
        <source>diff: FILE is missing</source>
        <translation>diff: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="94"/>
        <source>diff: FILE is empty</source>
        <translation>diff: FILE está vacío</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="97"/>
        <source>diff: give OTHER or --backup ID, not both</source>
        <translation>diff: indique OTHER o --backup ID, no ambos</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="99"/>
        <source>diff: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>diff: &apos;%1&apos; no es el ID de una copia de seguridad: indique el número que lista &apos;backups&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="102"/>
        <source>diff: OTHER or --backup ID is missing</source>
        <translation>diff: falta OTHER o --backup ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="104"/>
        <source>diff: only FILE and OTHER are taken</source>
        <translation>diff: solo se admiten FILE y OTHER</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="106"/>
        <source>diff: OTHER is empty</source>
        <translation>diff: OTHER está vacío</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>Second</source>
        <translation>Segunda</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="129"/>
        <source>On disk</source>
        <translation>En disco</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="139"/>
        <source>%1 is damaged and cannot be read: %2.</source>
        <translation>%1 está dañado y no se puede leer: %2.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="148"/>
        <source>Backup %1</source>
        <translation>Copia de seguridad %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="149"/>
        <source>made %1</source>
        <translation>hecha el %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="204"/>
        <source>differs</source>
        <translation>difiere</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="215"/>
        <source>%1 the copies of this value disagree; the first copy is shown</source>
        <translation>%1 las copias de este valor no coinciden; se muestra la primera</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <source>Written</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="149"/>
        <source>list: only one FOLDER is taken</source>
        <translation>list: solo se admite una FOLDER</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="151"/>
        <source>list: FOLDER is empty</source>
        <translation>list: FOLDER está vacía</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="173"/>
        <source>There are no saved games in %1.</source>
        <translation>No hay partidas guardadas en %1.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="223"/>
        <source>No saved games were found in the places looked in (see &apos;karvath-save help places&apos;).</source>
        <translation>No se encontraron partidas guardadas en los lugares examinados (véase &apos;karvath-save help places&apos;).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="75"/>
        <source>places: no argument is taken; &apos;%1&apos; was given</source>
        <translation>places: no admite argumentos; se dio &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="97"/>
        <source>No place that holds saved games was found.</source>
        <translation>No se encontró ningún lugar que contenga partidas guardadas.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <location filename="../../framework/gui/messagebar.cpp" line="97"/>
        <location filename="../../framework/gui/messagebar.cpp" line="98"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SavedGamePlaces</name>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="202"/>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="221"/>
        <source>%1 is too large to be read</source>
        <translation>%1 es demasiado grande para leerlo</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="425"/>
        <source>not looked into: it lies on a network or user-space file system</source>
        <translation>no examinado: está en un sistema de archivos de red o de espacio de usuario</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="492"/>
        <source>not every folder in it could be read: %1</source>
        <translation>no se pudieron leer todas sus carpetas: %1</translation>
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
        <translation>su lista de bibliotecas está dañada</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="574"/>
        <source>not every library could be found: %1</source>
        <translation>no se pudieron encontrar todas las bibliotecas: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="583"/>
        <source>this library cannot be reached (its disk may be unplugged): %1</source>
        <translation>no se puede acceder a esta biblioteca (puede que su disco esté desconectado): %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="597"/>
        <source>library on removable media %1</source>
        <translation>biblioteca en medio extraíble %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="598"/>
        <source>library in %1</source>
        <translation>biblioteca en %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="599"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="605"/>
        <source>%1, game folder %2, %3</source>
        <translation>%1, carpeta del juego %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="609"/>
        <source>%1, Proton prefix of game %2, %3</source>
        <translation>%1, prefijo de Proton del juego %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="648"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="652"/>
        <source>Wine prefix in %1</source>
        <translation>Prefijo de Wine en %1</translation>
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
        <translation>Carpeta elegida</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="778"/>
        <source>In your home: %1</source>
        <translation>En su carpeta personal: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameRow</name>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="367"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="370"/>
        <source>this folder cannot be read (%1)</source>
        <translation>no se puede leer esta carpeta (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="372"/>
        <source>the variables file cannot be read (%1)</source>
        <translation>no se puede leer el archivo de variables (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="374"/>
        <source>damaged: the variables file is too short</source>
        <translation>dañada: el archivo de variables es demasiado corto</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="376"/>
        <source>no tree file</source>
        <translation>sin archivo de árbol</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="378"/>
        <source>the tree file cannot be read (%1)</source>
        <translation>no se puede leer el archivo de árbol (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="380"/>
        <source>copies that disagree</source>
        <translation>copias que no coinciden</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="382"/>
        <source>a value over %1</source>
        <translation>un valor por encima de %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="384"/>
        <source>an interrupted save is pending</source>
        <translation>hay un guardado interrumpido pendiente</translation>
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
Documento de KarvathEdit</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="22"/>
        <source>Show the backups of this saved game and put one back
Backups</source>
        <translation>Muestra las copias de seguridad de esta partida guardada y restaura una
Copias de seguridad</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="23"/>
        <source>List the saved games in a folder and open one
Saved Games</source>
        <translation>Lista las partidas guardadas de una carpeta y abre una
Partidas guardadas</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="24"/>
        <source>Karvath Editor</source>
        <translation>Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="25"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="26"/>
        <source>Create a new document
New</source>
        <translation>Crea un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="27"/>
        <source>Open an existing document
Open</source>
        <translation>Abre un documento existente
Abrir</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="28"/>
        <source>Save the active document
Save</source>
        <translation>Guarda el documento activo
Guardar</translation>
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
        <translation>Abre este documento</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="45"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selección y la pone en el Portapapeles
Copiar</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="46"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Corta la selección y la pone en el Portapapeles
Cortar</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="47"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserta el contenido del Portapapeles
Pegar</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="48"/>
        <source>Undo the last action
Undo</source>
        <translation>Deshace la última acción
Deshacer</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="49"/>
        <source>Display program information, version number and copyright
About Karvath Editor</source>
        <translation>Muestra información del programa, número de versión y copyright
Acerca de Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="50"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sale de la aplicación; pregunta si se guardan los documentos
Salir</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="51"/>
        <source>CAP</source>
        <translation>MAY</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="52"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="53"/>
        <source>SCRL</source>
        <translation>DESP</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="54"/>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Muestra u oculta la barra de herramientas
Alternar barra de herramientas</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="55"/>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Muestra u oculta la barra de estado
Alternar barra de estado</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="56"/>
        <source>Failed to create empty document.</source>
        <translation>No se pudo crear un documento vacío.</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="57"/>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Se han eliminado las entradas del registro del sistema y se ha borrado el archivo INI (si existía).</translation>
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
        <translation>Uso: karvath-edit [FILE]
       karvath-edit -p|-pt FILE
       karvath-edit -Unregister [-Embedding]
       karvath-edit --help | --version

Edita los atributos de un personaje en una partida guardada de Karvath. FILE
es el archivo de variables de la partida guardada (savevars.dat). Sin FILE, el
editor se inicia con un documento vacío y sin título.

  -p, -pt FILE      abre FILE en una ventana oculta y termina (no muestra nada)
  -Unregister       elimina los ajustes del editor y termina
  -Unregserver      lo mismo
  -Embedding        con -Unregister: no dice nada
  -dde, -Automation se inicia como sin argumentos
  -h, --help        muestra este resumen y sale
  -v, --version     muestra el nombre y la versión y sale
</translation>
    </message>
</context>
</TS>
