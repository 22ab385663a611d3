<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Modifie les personnages des sauvegardes</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="35"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="40"/>
        <source>About Karvath Editor</source>
        <translation>À propos de Karvath Editor</translation>
    </message>
</context>
<context>
    <name>Attribute</name>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Str</source>
        <translation>For</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Integrity</source>
        <translation>Intégrité</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Int</source>
        <translation>Int</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Will Power</source>
        <translation>Volonté</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Wil</source>
        <translation>Vol</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agility</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agi</source>
        <translation>Agi</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>Endurance</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Personality</source>
        <translation>Personnalité</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Per</source>
        <translation>Per</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Spd</source>
        <translation>Vit</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Lck</source>
        <translation>Cha</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="56"/>
        <source>%1 can be changed by other users, so backups are not kept there.
Make the folder your own and private (chmod 700).</source>
        <translation>%1 peut être modifié par d&apos;autres utilisateurs&#xa0;: les copies de secours n&apos;y sont donc pas conservées.
Prenez possession du dossier et rendez-le privé (chmod 700).</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="60"/>
        <source>%1 is a symbolic link, so backups are not kept there.</source>
        <translation>%1 est un lien symbolique&#xa0;: les copies de secours n&apos;y sont donc pas conservées.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="61"/>
        <source>%1 is damaged and cannot be restored: %2.</source>
        <translation>%1 est endommagé et ne peut pas être restauré&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="62"/>
        <source>%1 has the highest number a backup can have, so no newer backup can be made.
Remove that file to make backups again.</source>
        <translation>%1 porte le plus grand numéro possible pour une copie de secours&#xa0;: aucune copie plus récente ne peut donc être faite.
Supprimez ce fichier pour pouvoir de nouveau faire des copies de secours.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="65"/>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="66"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="67"/>
        <source>it is not a whole backup</source>
        <translation>ce n&apos;est pas une copie de secours complète</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="69"/>
        <source>the variables file it holds is too short to be a saved game</source>
        <translation>le fichier des variables qu&apos;elle contient est trop court pour être une sauvegarde</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="70"/>
        <source>its checksums do not match its bytes</source>
        <translation>ses sommes de contrôle ne correspondent pas à ses octets</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="71"/>
        <source>it cannot be read</source>
        <translation>elle ne peut pas être lue</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="72"/>
        <source>it is no longer there</source>
        <translation>elle n&apos;existe plus</translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Backup</source>
        <translation>Copie</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Made</source>
        <translation>Créée</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>%1, actuellement %2 sur le disque</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="184"/>
        <source>On disk now</source>
        <translation>Actuellement sur le disque</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="187"/>
        <source>Cannot be read: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="199"/>
        <source>Backup %1 is damaged and cannot be restored: %2.</source>
        <translation>La copie de secours %1 est endommagée et ne peut pas être restaurée&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="206"/>
        <source>Damaged</source>
        <translation>Endommagée</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="245"/>
        <source>Backups of %1</source>
        <translation>Copies de secours de %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="250"/>
        <source>Backups</source>
        <translation>Copies de secours</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="282"/>
        <source>Checking the backups&apos; contents...</source>
        <translation>Vérification du contenu des copies de secours...</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="286"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="288"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="291"/>
        <location filename="../../frame/cbackupsdlg.cpp" line="293"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="338"/>
        <source>Backups are turned off, so none is made before a save or a restore. To turn them on, set KeepBackups to the number of backups to keep (20, say) under [Settings] in %1.</source>
        <translation>Les copies de secours sont désactivées&#xa0;: aucune n&apos;est faite avant un enregistrement ou une restauration. Pour les activer, donnez à KeepBackups le nombre de copies à conserver (20, par exemple) sous [Settings] dans %1.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="343"/>
        <source>There are no backups of this saved game yet. One is made before the first save after the saved game is opened.</source>
        <translation>Cette sauvegarde n&apos;a encore aucune copie de secours. Une copie est faite avant le premier enregistrement qui suit l&apos;ouverture de la sauvegarde.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="345"/>
        <source>Restoring a backup first backs up what is on disk now, so a restore can be undone by restoring that backup.</source>
        <translation>Restaurer une copie de secours fait d&apos;abord une copie de ce qui est actuellement sur le disque&#xa0;: une restauration peut donc être annulée en restaurant cette copie.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="408"/>
        <source>Your changes to %1 are not saved. Restore the backup anyway?</source>
        <translation>Vos modifications de %1 ne sont pas enregistrées. Restaurer quand même la copie de secours&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="422"/>
        <source>Backup %1 from %2 is restored; what was on disk before is backup %3.</source>
        <translation>La copie de secours %1 du %2 est restaurée&#xa0;; ce qui était sur le disque auparavant est la copie %3.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="423"/>
        <source>Backup %1 from %2 is restored.</source>
        <translation>La copie de secours %1 du %2 est restaurée.</translation>
    </message>
</context>
<context>
    <name>CKarvathEditApp</name>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="307"/>
        <source>Karvath Save Games (*.dat)|*.dat||</source>
        <translation>Sauvegardes Karvath (*.dat)|*.dat||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="309"/>
        <source>Open Karvath Save Game</source>
        <translation>Ouvrir une sauvegarde Karvath</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="413"/>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="438"/>
        <source>%1 is not a Karvath saved game.
Drop a saved game&apos;s folder, its %2 or its %3 onto the window to open it.</source>
        <translation>%1 n&apos;est pas une sauvegarde Karvath.
Déposez sur la fenêtre le dossier d&apos;une sauvegarde, son %2 ou son %3 pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="506"/>
        <source>All Files (*.*)|*.*||</source>
        <translation>Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="507"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>CKarvathEditDoc</name>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="15"/>
        <source>%1 is a symbolic link. The files of a saved game are never used through a link, because a link can lead to a file outside the saved game.
Replace the link with the file itself.</source>
        <translation>%1 est un lien symbolique. Les fichiers d&apos;une sauvegarde ne sont jamais utilisés à travers un lien, car un lien peut mener à un fichier situé hors de la sauvegarde.
Remplacez le lien par le fichier lui-même.</translation>
    </message>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="24"/>
        <source>%1 is the tree file of a saved game, and no variables file (%2) lies beside it, so there is no saved game to open.
A saved game is opened by its variables file.</source>
        <translation>%1 est le fichier de l&apos;arbre d&apos;une sauvegarde, et aucun fichier des variables (%2) ne se trouve à côté&#xa0;: il n&apos;y a donc aucune sauvegarde à ouvrir.
Une sauvegarde s&apos;ouvre par son fichier des variables.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="124"/>
        <source>This window holds no saved game, so saving it would leave %1 empty.
Nothing was written.</source>
        <translation>Cette fenêtre ne contient aucune sauvegarde&#xa0;: l&apos;enregistrer laisserait donc %1 vide.
Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="134"/>
        <source>%1 belongs to another saved game.
Its tree file will be replaced too, with this one&apos;s.
Save anyway?</source>
        <translation>%1 appartient à une autre sauvegarde.
Son fichier de l&apos;arbre sera lui aussi remplacé, par celui de cette sauvegarde.
Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="137"/>
        <source>%1 belongs to another saved game.
Its tree file will keep its own values, so the two files there will not match.
Save anyway?</source>
        <translation>%1 appartient à une autre sauvegarde.
Son fichier de l&apos;arbre gardera ses propres valeurs&#xa0;: les deux fichiers ne correspondront donc plus.
Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="149"/>
        <source>%1 has been changed by another program since it was opened.
Overwrite it with the values shown here?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture.
L&apos;écraser avec les valeurs affichées ici&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="214"/>
        <source>%1 is read-only, so Save cannot write this saved game there.
Choose where to save a copy of the variables file instead.</source>
        <translation>%1 est en lecture seule&#xa0;: Enregistrer ne peut donc pas y écrire cette sauvegarde.
Choisissez plutôt où enregistrer une copie du fichier des variables.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="224"/>
        <source>%1 could not be put back as it was before this save, so it no longer matches %2.</source>
        <translation>%1 n&apos;a pas pu être remis dans son état d&apos;avant cet enregistrement&#xa0;: il ne correspond donc plus à %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc_backups.cpp" line="18"/>
        <source>A backup of %1 could not be made.
%2
Save anyway?</source>
        <translation>Impossible de faire une copie de secours de %1.
%2
Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="294"/>
        <source>The last save of %1 was interrupted before it was complete.
It has now been completed: both files of the saved game hold the saved values.</source>
        <translation>Le dernier enregistrement de %1 a été interrompu avant d&apos;être terminé.
Il vient d&apos;être achevé&#xa0;: les deux fichiers de la sauvegarde contiennent les valeurs enregistrées.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="297"/>
        <source>The last save of %1 was interrupted, and another program changed its files after that.
Nothing was written: the files are as that program left them.</source>
        <translation>Le dernier enregistrement de %1 a été interrompu, puis un autre programme a modifié ses fichiers.
Rien n&apos;a été écrit&#xa0;: les fichiers sont tels que ce programme les a laissés.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="301"/>
        <source>%1 should be the journal of an interrupted save of %2, but it is not a file: it is a link, a folder or something else.
Nothing was changed. Delete %1 to open the saved game.</source>
        <translation>%1 devrait être le journal d&apos;un enregistrement interrompu de %2, mais ce n&apos;est pas un fichier&#xa0;: c&apos;est un lien, un dossier ou autre chose.
Rien n&apos;a été modifié. Supprimez %1 pour ouvrir la sauvegarde.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="305"/>
        <source>%1 is the journal of an interrupted save of %2, but it does not match that saved game, so it was not used and nothing was changed.
Delete %1 to open the saved game.</source>
        <translation>%1 est le journal d&apos;un enregistrement interrompu de %2, mais il ne correspond pas à cette sauvegarde&#xa0;: il n&apos;a donc pas été utilisé et rien n&apos;a été modifié.
Supprimez %1 pour ouvrir la sauvegarde.</translation>
    </message>
    <message>
        <location filename="../../savegame/statefolder.cpp" line="116"/>
        <source>%1 can be changed by other users, so no save can keep its journal there.
Make the folder your own and private (chmod 700).</source>
        <translation>%1 peut être modifié par d&apos;autres utilisateurs&#xa0;: aucun enregistrement ne peut donc y garder son journal.
Prenez possession du dossier et rendez-le privé (chmod 700).</translation>
    </message>
</context>
<context>
    <name>CKarvathEditView</name>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="63"/>
        <source>A whole number from %1 to %2</source>
        <translation>Un nombre entier de %1 à %2</translation>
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
        <translation>La sauvegarde a été modifiée sur le disque.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="202"/>
        <source>The saved game was changed on disk: %1.</source>
        <translation>La sauvegarde a été modifiée sur le disque&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="208"/>
        <source>The saved game changed on disk. Your changes here are not saved.</source>
        <translation>La sauvegarde a été modifiée sur le disque. Vos modifications ici ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="209"/>
        <source>The saved game changed on disk: %1. Your changes here are not saved.</source>
        <translation>La sauvegarde a été modifiée sur le disque&#xa0;: %1. Vos modifications ici ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <location filename="../../form/karvatheditview.cpp" line="219"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <source>&amp;Keep My Changes</source>
        <translation>&amp;Garder mes modifications</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="213"/>
        <source>The saved game is no longer at its place: %1 was moved or removed. The form keeps its values.</source>
        <translation>La sauvegarde n&apos;est plus à sa place&#xa0;: %1 a été déplacé ou supprimé. Le formulaire garde ses valeurs.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="217"/>
        <source>The saved game changed on disk but could not be loaded again. The form keeps its values.
%1</source>
        <translation>La sauvegarde a été modifiée sur le disque, mais n&apos;a pas pu être rechargée. Le formulaire garde ses valeurs.
%1</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="250"/>
        <source>This saved game is read-only: Save writes a copy of it, under a name you choose.</source>
        <translation>Cette sauvegarde est en lecture seule&#xa0;: Enregistrer en écrit une copie, sous un nom de votre choix.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="265"/>
        <source>The tree file does not agree with the variables file on %1; the form shows the variables file&apos;s values. Save makes them agree.</source>
        <translation>Le fichier de l&apos;arbre ne concorde pas avec le fichier des variables pour %1&#xa0;; le formulaire affiche les valeurs du fichier des variables. Enregistrer les met en accord.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="269"/>
        <source>The copies of %1 in the files do not agree; the form shows the first. Save makes them agree.</source>
        <translation>Les copies de %1 dans les fichiers ne concordent pas&#xa0;; le formulaire affiche la première. Enregistrer les met en accord.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="304"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="316"/>
        <source>The saved game was changed on disk. Your changes are kept: %1.</source>
        <translation>La sauvegarde a été modifiée sur le disque. Vos modifications sont conservées&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="317"/>
        <source>The saved game was changed on disk. Your changes are kept: %1. The other values are as on disk: %2.</source>
        <translation>La sauvegarde a été modifiée sur le disque. Vos modifications sont conservées&#xa0;: %1. Les autres valeurs sont celles du disque&#xa0;: %2.</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="31"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="32"/>
        <source>Saved &amp;Games...</source>
        <translation>&amp;Sauvegardes...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="34"/>
        <source>&amp;Backups...</source>
        <translation>&amp;Copies de secours...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="36"/>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="38"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Quitter	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="39"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="40"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="42"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="43"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="44"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="45"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="46"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="47"/>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="48"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="49"/>
        <source>&amp;About Karvath Editor...</source>
        <translation>À &amp;propos de Karvath Editor...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="91"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="92"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="93"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="95"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="96"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="97"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="99"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="100"/>
        <source>About Karvath Editor</source>
        <translation>À propos de Karvath Editor</translation>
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
Le chemin n&apos;existe pas.
Vérifiez le chemin et réessayez.</translation>
    </message>
</context>
<context>
    <name>CSavedGamesDlg</name>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="87"/>
        <source>Saved Games</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="93"/>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Choisir un dossier...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="99"/>
        <source>Looking for places with saved games...</source>
        <translation>Recherche des emplacements contenant des sauvegardes...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="100"/>
        <source>&amp;Place:</source>
        <translation>&amp;Emplacement&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="120"/>
        <source>Type to filter by folder or name</source>
        <translation>Tapez pour filtrer par dossier ou par nom</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="122"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Written</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="183"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="260"/>
        <source>No place with saved games was found</source>
        <translation>Aucun emplacement contenant des sauvegardes n&apos;a été trouvé</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="261"/>
        <source>Choose a place</source>
        <translation>Choisissez un emplacement</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="268"/>
        <source>%1 (1 saved game)</source>
        <translation>%1 (1 sauvegarde)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="269"/>
        <source>%1 (%2 saved games)</source>
        <translation>%1 (%2 sauvegardes)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="299"/>
        <source>Saved games in %1</source>
        <translation>Sauvegardes dans %1</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="378"/>
        <source>the saved game that is open</source>
        <translation>la sauvegarde ouverte</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="401"/>
        <source>Looking for saved games... %1 found so far</source>
        <translation>Recherche des sauvegardes... %1 trouvées jusqu&apos;ici</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="405"/>
        <source>%1 of %2 shown</source>
        <translation>%1 sur %2 affichées</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>1 saved game found</source>
        <translation>1 sauvegarde trouvée</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>%1 saved games found</source>
        <translation>%1 sauvegardes trouvées</translation>
    </message>
</context>
<context>
    <name>CharacterForm</name>
    <message>
        <location filename="../formtemplate.h" line="44"/>
        <source>Character Name:</source>
        <translation>Personnage&#xa0;:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="45"/>
        <source>Strength:</source>
        <translation>Force&#xa0;:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="46"/>
        <source>Integrity:</source>
        <translation>Intégrité&#xa0;:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="47"/>
        <source>Agility:</source>
        <translation>Agilité&#xa0;:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="48"/>
        <source>Will Power:</source>
        <translation>Volonté&#xa0;:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="49"/>
        <source>End:</source>
        <translation>Endurance&#xa0;:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="50"/>
        <source>Personality:</source>
        <translation>Personnalité&#xa0;:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="51"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="52"/>
        <source>Luck:</source>
        <translation>Chance&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <location filename="../../framework/strings.cpp" line="18"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="19"/>
        <source>Internal application error.</source>
        <translation>Erreur interne de l&apos;application.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="20"/>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez entrer un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="21"/>
        <source>Please enter a positive integer.</source>
        <translation>Veuillez entrer un nombre entier positif.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="22"/>
        <source>No error occurred.</source>
        <translation>Aucune erreur ne s&apos;est produite.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="23"/>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="24"/>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="25"/>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="26"/>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 n&apos;a pas pu être ouvert, car trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="27"/>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="28"/>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Un descripteur de fichier non valide était associé à %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="29"/>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 n&apos;a pas pu être supprimé, car c&apos;est le répertoire courant.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="30"/>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 n&apos;a pas pu être créé, car le répertoire est plein.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="31"/>
        <source>Seek failed on %1</source>
        <translation>Échec du positionnement dans %1</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="32"/>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Une erreur d&apos;E/S matérielle a été signalée lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="33"/>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="34"/>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Une violation de verrouillage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="35"/>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="36"/>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Tentative d&apos;accès à %1 au-delà de sa fin.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="37"/>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="38"/>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="39"/>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="40"/>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="41"/>
        <source>The name of %1 is not valid UTF-8 text, so it cannot be opened. Rename the folder.</source>
        <translation>Le nom de %1 n&apos;est pas un texte UTF-8 valide&#xa0;: il ne peut donc pas être ouvert. Renommez le dossier.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="42"/>
        <source>%1 is a symbolic link that belongs to another user (%2), so it is not followed: a link someone else made could lead to any file, one of yours too.</source>
        <translation>%1 est un lien symbolique qui appartient à un autre utilisateur (%2)&#xa0;: il n&apos;est donc pas suivi, car un lien créé par quelqu&apos;un d&apos;autre pourrait mener à n&apos;importe quel fichier, y compris l&apos;un des vôtres.</translation>
    </message>
</context>
<context>
    <name>KarvathSave</name>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="46"/>
        <source>&apos;%1&apos; is longer than the %2 characters a field takes.</source>
        <translation>&apos;%1&apos; dépasse les %2 caractères qu&apos;accepte un champ.</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="59"/>
        <source>&apos;%1&apos; is not taken. %2</source>
        <translation>&apos;%1&apos; n&apos;est pas accepté. %2</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="62"/>
        <source>%1 (%2 in the saved game)</source>
        <translation>%1 (%2 dans la sauvegarde)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="43"/>
        <source>show [--json] FILE</source>
        <translation>show [--json] FICHIER</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="44"/>
        <source>print the character&apos;s name and attributes</source>
        <translation>afficher le nom et les attributs du personnage</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="45"/>
        <source>Prints the character&apos;s name and eight attributes of the saved game FILE: for
each attribute its value (its first copy, which the window shows), its four
copies (two in the variables file, two in the tree file) and whether they
agree; whether the tree file was found, and the lengths of both files.

  --json   print one JSON object instead, for scripts (see karvath-save(1))
</source>
        <translation>Affiche le nom du personnage et les huit attributs de la sauvegarde FICHIER&#xa0;:
pour chaque attribut, sa valeur (sa première copie, celle qu&apos;affiche la
fenêtre), ses quatre copies (deux dans le fichier des variables, deux dans le
fichier de l&apos;arbre) et si elles concordent&#xa0;; si le fichier de l&apos;arbre a été
trouvé, et la taille des deux fichiers.

  --json   afficher plutôt un objet JSON pour les scripts (voir karvath-save(1))
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="53"/>
        <source>set [--force] FILE ATTRIBUTE=VALUE...</source>
        <translation>set [--force] FICHIER ATTRIBUT=VALEUR...</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="54"/>
        <source>set attributes and save, as the window&apos;s Save does</source>
        <translation>modifier des attributs et enregistrer, comme Enregistrer dans la fenêtre</translation>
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
        <translation>Modifie des attributs de la sauvegarde FICHIER et l&apos;enregistre comme le fait
Enregistrer dans la fenêtre. ATTRIBUT est le nom d&apos;un attribut tel que la
fenêtre l&apos;affiche, ou son nom anglais, en majuscules ou minuscules, espaces
facultatifs&#xa0;: force, Volonté, &quot;Will Power&quot;, willpower, end ou endurance.
VALEUR est un nombre entier de 0 à 99, lu selon les mêmes règles que les champs
de la fenêtre, et d&apos;au plus 31 caractères, autant qu&apos;en accepte un champ. Les
attributs non nommés gardent leur valeur enregistrée. Chaque attribut est
ensuite écrit dans ses quatre copies.

Toutes les valeurs sont vérifiées avant que rien ne soit écrit. Rien n&apos;est
écrit si une valeur est refusée, ou si un autre programme a modifié les
fichiers depuis leur lecture. Comme le premier enregistrement de la fenêtre
après un chargement, la commande fait une copie de secours du contenu des
fichiers avant de les écrire (voir &apos;karvath-save help backups&apos;).

  --force  modifier FICHIER même s&apos;il ne s&apos;appelle pas savevars.dat
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="71"/>
        <source>check FILE...</source>
        <translation>check FICHIER...</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="72"/>
        <source>check that saved games are sound</source>
        <translation>vérifier que des sauvegardes sont saines</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="73"/>
        <source>Checks each saved game FILE and prints one line for each problem: the tree
file is missing, an attribute&apos;s copies disagree, a value is over 99, an
interrupted save is pending. Nothing is printed for a sound saved game. The
exit status is 0 when all are sound, 1 when a problem was found, 2 when a
file could not be read.
</source>
        <translation>Vérifie chaque sauvegarde FICHIER et affiche une ligne par problème&#xa0;: le
fichier de l&apos;arbre manque, les copies d&apos;un attribut ne concordent pas, une
valeur dépasse 99, un enregistrement interrompu est en attente. Rien n&apos;est
affiché pour une sauvegarde saine. Le code de sortie est 0 si toutes sont
saines, 1 si un problème a été trouvé, 2 si un fichier n&apos;a pas pu être lu.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="80"/>
        <source>backups [--json] FILE</source>
        <translation>backups [--json] FICHIER</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="81"/>
        <source>list the backups of a saved game, newest first</source>
        <translation>lister les copies de secours d&apos;une sauvegarde, la plus récente d&apos;abord</translation>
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
        <translation>Liste les copies de secours de la sauvegarde FICHIER, la plus récente d&apos;abord&#xa0;:
pour chacune, son ID, sa date, les huit valeurs et le nom du personnage. Une
copie de secours contient tout le fichier des variables et les 512 premiers
octets du fichier de l&apos;arbre. Une copie est faite avant le premier
enregistrement après chaque chargement, par la fenêtre et par set, et avant
une restauration. Le réglage KeepBackups indique combien de copies de chaque
sauvegarde sont conservées&#xa0;: 20 s&apos;il n&apos;est pas défini, aucune s&apos;il vaut 0
(voir karvath-save(1)). Une copie endommagée est aussi listée, avec son ID et
la raison de l&apos;endommagement.

  --json   afficher plutôt un objet JSON pour les scripts (voir karvath-save(1))
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="93"/>
        <source>restore [--force] FILE [ID]</source>
        <translation>restore [--force] FICHIER [ID]</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="94"/>
        <source>put a backup back, the newest unless ID is given</source>
        <translation>restaurer une copie de secours, la plus récente si ID n&apos;est pas donné</translation>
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
        <translation>Restaure la copie de secours ID de la sauvegarde FICHIER, la plus récente
copie saine si ID n&apos;est pas donné&#xa0;: tout le fichier des variables et les 512
premiers octets du fichier de l&apos;arbre&#xa0;; le reste du fichier de l&apos;arbre ne
change pas. Le contenu actuel des fichiers est d&apos;abord copié, si bien que
restaurer de nouveau la copie la plus récente annule une restauration. Les
fichiers sont écrits comme les écrit Enregistrer dans la fenêtre&#xa0;: rien n&apos;est
écrit si un autre programme les a modifiés depuis leur lecture. Le code de
sortie est 2 si cette copie n&apos;existe pas, comme pour diff, ou si elle est
endommagée&#xa0;: une copie endommagée n&apos;est jamais restaurée.

  --force  modifier FICHIER même s&apos;il ne s&apos;appelle pas savevars.dat
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="107"/>
        <source>diff [--json] FILE OTHER|--backup ID</source>
        <translation>diff [--json] FICHIER AUTRE|--backup ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="108"/>
        <source>compare two saved games, or one with a backup</source>
        <translation>comparer deux sauvegardes, ou une sauvegarde et une copie de secours</translation>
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
        <translation>Compare la sauvegarde FICHIER à la sauvegarde AUTRE, ou à sa copie de secours
ID (le numéro que liste &apos;backups&apos;), et les affiche côte à côte&#xa0;: le nom du
personnage et les huit valeurs (pour chaque attribut, sa première copie,
celle qu&apos;affiche la fenêtre). Une ligne dont les deux côtés diffèrent se
termine par &quot;diffère&quot;&#xa0;; une valeur dont les copies ne concordent pas dans sa
sauvegarde ou sa copie de secours est marquée d&apos;un *. Les deux sont seulement
lues.

Le code de sortie est 0 si les noms et les huit valeurs sont identiques, 1 s&apos;ils
diffèrent, 2 si un fichier n&apos;a pas pu être lu ou si la copie de secours
n&apos;existe pas ou est endommagée.

  --backup ID  comparer FICHIER à sa copie de secours ID plutôt qu&apos;à une autre
               sauvegarde
  --json       afficher plutôt un objet JSON, pour les scripts
               (voir karvath-save(1))
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="123"/>
        <source>list [--json] [FOLDER]</source>
        <translation>list [--json] [DOSSIER]</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="124"/>
        <source>list the saved games under a folder, or in every place</source>
        <translation>lister les sauvegardes d&apos;un dossier, ou de tous les emplacements</translation>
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
        <translation>Liste toutes les sauvegardes sous DOSSIER&#xa0;: chaque dossier, DOSSIER lui-même
et jusqu&apos;à trois niveaux en dessous, qui contient un fichier nommé savevars.dat
en majuscules ou minuscules. Une ligne pour chacune, dans l&apos;ordre de leurs
dossiers&#xa0;: le dossier (relatif à DOSSIER), le nom du personnage, les huit
valeurs, la date de dernière écriture du fichier des variables, et une
remarque si quelque chose ne va pas&#xa0;: pas de fichier de l&apos;arbre, des copies
qui ne concordent pas, une valeur au-dessus de 99, un enregistrement
interrompu en attente, un fichier ou un dossier illisible. Seuls le nom et les
copies sont lus dans chaque sauvegarde&#xa0;; aucun lien symbolique menant hors de
DOSSIER ou dans une boucle n&apos;est suivi. Le code de sortie est 0, 1 si une
sauvegarde a un problème (comme pour check), 2 si DOSSIER ne peut pas être lu.

Sans DOSSIER, liste en une seule liste les sauvegardes de tous les emplacements
que trouve &apos;karvath-save places&apos;&#xa0;: les sauvegardes propres à chaque
emplacement, les emplacements dans l&apos;ordre où ils ont été trouvés, chaque
dossier en entier. Le code de sortie est 2 si un emplacement n&apos;a pas pu être
relu&#xa0;; les autres sont tout de même listés.

  --json   afficher plutôt un objet JSON pour les scripts (voir karvath-save(1))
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
        <translation>lister les dossiers de cette machine qui contiennent des sauvegardes</translation>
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
        <translation>Trouve, sans qu&apos;on les lui indique, les dossiers de cette machine qui
contiennent des sauvegardes, comme les trouve la boîte de dialogue Sauvegardes
de la fenêtre, et les liste, un par ligne&#xa0;: ce qu&apos;est l&apos;emplacement, combien
de sauvegardes il contient, son dossier, et une remarque s&apos;il n&apos;a pas pu être
lu entièrement. Emplacements examinés&#xa0;: les dossiers de jeux du dossier
personnel (~/Games, ~/Documents/My Games, ~/Saved Games), les préfixes Wine
(~/.wine et ~/.local/share/wineprefixes), chaque bibliothèque Steam avec les
dossiers de ses jeux et ses préfixes Proton, les préfixes Lutris, Bottles et
Heroic, les bibliothèques Steam sur supports amovibles (sous /media et
/run/media), et les dossiers choisis dans la boîte de dialogue Sauvegardes de
la fenêtre. Une sauvegarde atteinte par deux chemins n&apos;est comptée qu&apos;une
fois&#xa0;; rien n&apos;est écrit. &apos;karvath-save list&apos; sans DOSSIER liste les
sauvegardes de tous les emplacements. Le code de sortie est 0, même si aucun
emplacement n&apos;est trouvé.

  --json   afficher un tableau JSON pour les scripts (voir karvath-save(1))
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="161"/>
        <source>help [COMMAND]</source>
        <translation>help [COMMANDE]</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="162"/>
        <source>print help on a command</source>
        <translation>afficher l&apos;aide d&apos;une commande</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="163"/>
        <source>Prints what COMMAND does and takes; without COMMAND, the summary of all.
&apos;karvath-save --help COMMAND&apos; does the same.
</source>
        <translation>Affiche ce que fait et accepte COMMANDE&#xa0;; sans COMMANDE, le résumé de toutes.
&apos;karvath-save --help COMMANDE&apos; fait de même.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="207"/>
        <source>%1 takes no arguments; &apos;%2&apos; was given</source>
        <translation>%1 n&apos;accepte aucun argument&#xa0;; &apos;%2&apos; a été donné</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="223"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="225"/>
        <location filename="../../cli/karvathsave.cpp" line="380"/>
        <source>&apos;%1&apos; is not a karvath-save command</source>
        <translation>&apos;%1&apos; n&apos;est pas une commande de karvath-save</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="239"/>
        <source>Nothing could be printed: standard output is closed.</source>
        <translation>Rien n&apos;a pu être affiché&#xa0;: la sortie standard est fermée.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="241"/>
        <source>Not everything could be printed: the program reading standard output ended first (a broken pipe).</source>
        <translation>Tout n&apos;a pas pu être affiché&#xa0;: le programme qui lit la sortie standard s&apos;est terminé avant (tube brisé).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="243"/>
        <source>standard output</source>
        <translation>sortie standard</translation>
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
        <translation>Usage&#xa0;: karvath-save COMMANDE [ARGUMENTS]

Consulte, vérifie et modifie une sauvegarde Karvath sans la fenêtre. FICHIER
est le fichier des variables de la sauvegarde (savevars.dat)&#xa0;; son fichier de
l&apos;arbre savetree.dat est cherché dans le même dossier. FICHIER peut aussi être
le fichier de l&apos;arbre ou le dossier, comme dans la fenêtre&#xa0;: chacun désigne le
fichier des variables de ce dossier.

Commandes&#xa0;:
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
Options&#xa0;:
  -h, --help [COMMANDE]  afficher ce résumé, ou l&apos;aide de COMMANDE, et quitter
  -v, --version          afficher le nom et la version et quitter

Code de sortie&#xa0;: 0 succès&#xa0;; 1 une vérification a trouvé des problèmes, une
valeur a été refusée ou les sauvegardes comparées par diff diffèrent&#xa0;; 2 un
fichier n&apos;a pas pu être ouvert, lu ou écrit, ou cette copie de secours
n&apos;existe pas&#xa0;; 64 mauvaise utilisation. Voir karvath-save(1) pour en savoir
plus.

Exemples&#xa0;:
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
        <translation>Usage&#xa0;: karvath-save %1
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="293"/>
        <source>See &apos;karvath-save --help&apos;.
</source>
        <translation>Voir &apos;karvath-save --help&apos;.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="309"/>
        <source>%1: unknown option &apos;%2&apos;</source>
        <translation>%1: option inconnue &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="363"/>
        <source>%1 is not named savevars.dat, so it may not be a saved game.
Add --force to change it anyway.</source>
        <translation>%1 ne s&apos;appelle pas savevars.dat&#xa0;: ce n&apos;est peut-être pas une sauvegarde.
Ajoutez --force pour le modifier quand même.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="377"/>
        <source>help: only one COMMAND is taken</source>
        <translation>help: une seule COMMANDE est acceptée</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="393"/>
        <source>show: FILE is missing</source>
        <translation>show: FICHIER manquant</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="395"/>
        <source>show: only one FILE is taken</source>
        <translation>show: un seul FICHIER est accepté</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="397"/>
        <source>show: FILE is empty</source>
        <translation>show: FICHIER est vide</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="407"/>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="414"/>
        <source>not found (%1)</source>
        <translation>introuvable (%1)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Tree file</source>
        <translation>Fichier de l&apos;arbre</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="178"/>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Agree</source>
        <translation>Concordent</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="458"/>
        <source>set: FILE is missing</source>
        <translation>set: FICHIER manquant</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="460"/>
        <source>set: FILE is empty</source>
        <translation>set: FICHIER est vide</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="462"/>
        <source>set: no ATTRIBUTE=VALUE given</source>
        <translation>set: aucun ATTRIBUT=VALEUR donné</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="469"/>
        <source>set: &apos;%1&apos; is not ATTRIBUTE=VALUE</source>
        <translation>set: &apos;%1&apos; n&apos;est pas de la forme ATTRIBUT=VALEUR</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="475"/>
        <source>set: &apos;%1&apos; is not an attribute; the attributes are %2</source>
        <translation>set: &apos;%1&apos; n&apos;est pas un attribut&#xa0;; les attributs sont %2</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="479"/>
        <source>set: %1 is given more than once</source>
        <translation>set: %1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="520"/>
        <source>check: FILE is missing</source>
        <translation>check: FICHIER manquant</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="522"/>
        <source>check: FILE is empty</source>
        <translation>check: FICHIER est vide</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="535"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="57"/>
        <source>an interrupted save is pending</source>
        <translation>un enregistrement interrompu est en attente</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="568"/>
        <source>%1: the copies disagree (%2)</source>
        <translation>%1: les copies ne concordent pas (%2)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="571"/>
        <source>%1: %2 is over %3</source>
        <translation>%1: %2 dépasse %3</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="574"/>
        <source>the tree file does not agree with the variables file; set makes it agree</source>
        <translation>le fichier de l&apos;arbre ne concorde pas avec le fichier des variables&#xa0;; set les met en accord</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="42"/>
        <source>backups: FILE is missing</source>
        <translation>backups: FICHIER manquant</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="44"/>
        <source>backups: only one FILE is taken</source>
        <translation>backups: un seul FICHIER est accepté</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="46"/>
        <source>backups: FILE is empty</source>
        <translation>backups: FICHIER est vide</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="99"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="172"/>
        <source>There are no backups of %1.</source>
        <translation>Il n&apos;y a aucune copie de secours de %1.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="119"/>
        <source>damaged: %1</source>
        <translation>endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="139"/>
        <source>restore: FILE is missing</source>
        <translation>restore: FICHIER manquant</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="141"/>
        <source>restore: FILE is empty</source>
        <translation>restore: FICHIER est vide</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="143"/>
        <source>restore: only one ID is taken</source>
        <translation>restore: un seul ID est accepté</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="148"/>
        <source>restore: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>restore: &apos;%1&apos; n&apos;est pas l&apos;ID d&apos;une copie de secours&#xa0;: donnez le numéro que liste &apos;backups&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="173"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="134"/>
        <source>There is no backup %1 of %2.</source>
        <translation>Il n&apos;y a pas de copie de secours %1 de %2.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="186"/>
        <source>%1 was too short to be a saved game, so it was not backed up before the restore.
</source>
        <translation>%1 était trop court pour être une sauvegarde&#xa0;: il n&apos;a donc pas été copié avant la restauration.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="79"/>
        <source>diff: --backup is given more than once</source>
        <translation>diff: --backup est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="85"/>
        <source>diff: --backup needs an ID</source>
        <translation>diff: --backup demande un ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="92"/>
        <source>diff: FILE is missing</source>
        <translation>diff: FICHIER manquant</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="94"/>
        <source>diff: FILE is empty</source>
        <translation>diff: FICHIER est vide</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="97"/>
        <source>diff: give OTHER or --backup ID, not both</source>
        <translation>diff: donnez AUTRE ou --backup ID, pas les deux</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="99"/>
        <source>diff: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>diff: &apos;%1&apos; n&apos;est pas l&apos;ID d&apos;une copie de secours&#xa0;: donnez le numéro que liste &apos;backups&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="102"/>
        <source>diff: OTHER or --backup ID is missing</source>
        <translation>diff: AUTRE ou --backup ID manquant</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="104"/>
        <source>diff: only FILE and OTHER are taken</source>
        <translation>diff: seuls FICHIER et AUTRE sont acceptés</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="106"/>
        <source>diff: OTHER is empty</source>
        <translation>diff: AUTRE est vide</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="129"/>
        <source>On disk</source>
        <translation>Sur le disque</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="139"/>
        <source>%1 is damaged and cannot be read: %2.</source>
        <translation>%1 est endommagé et ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="148"/>
        <source>Backup %1</source>
        <translation>Copie %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="149"/>
        <source>made %1</source>
        <translation>faite le %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="204"/>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="215"/>
        <source>%1 the copies of this value disagree; the first copy is shown</source>
        <translation>%1 les copies de cette valeur ne concordent pas&#xa0;; la première copie est affichée</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <source>Written</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="149"/>
        <source>list: only one FOLDER is taken</source>
        <translation>list: un seul DOSSIER est accepté</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="151"/>
        <source>list: FOLDER is empty</source>
        <translation>list: DOSSIER est vide</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="173"/>
        <source>There are no saved games in %1.</source>
        <translation>Il n&apos;y a aucune sauvegarde dans %1.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="223"/>
        <source>No saved games were found in the places looked in (see &apos;karvath-save help places&apos;).</source>
        <translation>Aucune sauvegarde n&apos;a été trouvée dans les emplacements examinés (voir &apos;karvath-save help places&apos;).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="75"/>
        <source>places: no argument is taken; &apos;%1&apos; was given</source>
        <translation>places: aucun argument n&apos;est accepté&#xa0;; &apos;%1&apos; a été donné</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="97"/>
        <source>No place that holds saved games was found.</source>
        <translation>Aucun emplacement contenant des sauvegardes n&apos;a été trouvé.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Place</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Games</source>
        <translation>Sauvegardes</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <location filename="../../framework/gui/messagebar.cpp" line="97"/>
        <location filename="../../framework/gui/messagebar.cpp" line="98"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SavedGamePlaces</name>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="202"/>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="221"/>
        <source>%1 is too large to be read</source>
        <translation>%1 est trop volumineux pour être lu</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="425"/>
        <source>not looked into: it lies on a network or user-space file system</source>
        <translation>non examiné&#xa0;: il se trouve sur un système de fichiers réseau ou en espace utilisateur</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="492"/>
        <source>not every folder in it could be read: %1</source>
        <translation>certains de ses dossiers n&apos;ont pas pu être lus&#xa0;: %1</translation>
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
        <translation>sa liste de bibliothèques est endommagée</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="574"/>
        <source>not every library could be found: %1</source>
        <translation>certaines bibliothèques n&apos;ont pas pu être trouvées&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="583"/>
        <source>this library cannot be reached (its disk may be unplugged): %1</source>
        <translation>cette bibliothèque est inaccessible (son disque est peut-être débranché)&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="597"/>
        <source>library on removable media %1</source>
        <translation>bibliothèque sur support amovible %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="598"/>
        <source>library in %1</source>
        <translation>bibliothèque dans %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="599"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="605"/>
        <source>%1, game folder %2, %3</source>
        <translation>%1, dossier du jeu %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="609"/>
        <source>%1, Proton prefix of game %2, %3</source>
        <translation>%1, préfixe Proton du jeu %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="648"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="652"/>
        <source>Wine prefix in %1</source>
        <translation>Préfixe Wine dans %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="681"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="692"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="701"/>
        <source>Lutris: %1</source>
        <translation>Lutris&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="714"/>
        <source>Bottles: %1</source>
        <translation>Bottles&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="724"/>
        <source>Heroic: %1</source>
        <translation>Heroic&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="757"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="759"/>
        <source>Chosen folder</source>
        <translation>Dossier choisi</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="778"/>
        <source>In your home: %1</source>
        <translation>Dans votre dossier personnel&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameRow</name>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="367"/>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="370"/>
        <source>this folder cannot be read (%1)</source>
        <translation>ce dossier est illisible (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="372"/>
        <source>the variables file cannot be read (%1)</source>
        <translation>le fichier des variables est illisible (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="374"/>
        <source>damaged: the variables file is too short</source>
        <translation>endommagée&#xa0;: le fichier des variables est trop court</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="376"/>
        <source>no tree file</source>
        <translation>pas de fichier de l&apos;arbre</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="378"/>
        <source>the tree file cannot be read (%1)</source>
        <translation>le fichier de l&apos;arbre est illisible (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="380"/>
        <source>copies that disagree</source>
        <translation>des copies qui ne concordent pas</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="382"/>
        <source>a value over %1</source>
        <translation>une valeur au-dessus de %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="384"/>
        <source>an interrupted save is pending</source>
        <translation>un enregistrement interrompu est en attente</translation>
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
Document KarvathEdit</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="22"/>
        <source>Show the backups of this saved game and put one back
Backups</source>
        <translation>Afficher les copies de secours de cette sauvegarde et en restaurer une
Copies de secours</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="23"/>
        <source>List the saved games in a folder and open one
Saved Games</source>
        <translation>Lister les sauvegardes d&apos;un dossier et en ouvrir une
Sauvegardes</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="24"/>
        <source>Karvath Editor</source>
        <translation>Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="25"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="26"/>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="27"/>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="28"/>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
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
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="45"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection et la placer dans le Presse-papiers
Copier</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="46"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le Presse-papiers
Couper</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="47"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du Presse-papiers
Coller</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="48"/>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="49"/>
        <source>Display program information, version number and copyright
About Karvath Editor</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright
À propos de Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="50"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="51"/>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="52"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="53"/>
        <source>SCRL</source>
        <translation>DEF</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="54"/>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="55"/>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="56"/>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="57"/>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Les entrées du registre système ont été supprimées et le fichier INI (s&apos;il existait) a été effacé.</translation>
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
        <translation>Usage&#xa0;: karvath-edit [FICHIER]
        karvath-edit -p|-pt FICHIER
        karvath-edit -Unregister [-Embedding]
        karvath-edit --help | --version

Modifie les attributs d&apos;un personnage dans une sauvegarde Karvath. FICHIER est
le fichier des variables de la sauvegarde (savevars.dat). Sans FICHIER,
l&apos;éditeur démarre avec un document vide et sans titre.

  -p, -pt FICHIER   ouvrir FICHIER dans une fenêtre cachée et quitter (rien
                    n&apos;est affiché)
  -Unregister       supprimer les réglages de l&apos;éditeur et quitter
  -Unregserver      idem
  -Embedding        avec -Unregister&#xa0;: ne rien dire
  -dde, -Automation démarrer comme sans arguments
  -h, --help        afficher ce résumé et quitter
  -v, --version     afficher le nom et la version et quitter
</translation>
    </message>
</context>
</TS>
