<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Edita os personagens de jogos salvos</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="35"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../aboutbox.h" line="40"/>
        <source>About Karvath Editor</source>
        <translation>Sobre o Karvath Editor</translation>
    </message>
</context>
<context>
    <name>Attribute</name>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Strength</source>
        <translation>Força</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="33"/>
        <source>Str</source>
        <translation>For</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Integrity</source>
        <translation>Integridade</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="34"/>
        <source>Int</source>
        <translation>Int</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Will Power</source>
        <translation>Vontade</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="35"/>
        <source>Wil</source>
        <translation>Von</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agility</source>
        <translation>Agilidade</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="36"/>
        <source>Agi</source>
        <translation>Agi</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>Endurance</source>
        <translation>Resistência</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="37"/>
        <source>End</source>
        <translation>Res</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Personality</source>
        <translation>Personalidade</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="38"/>
        <source>Per</source>
        <translation>Per</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="39"/>
        <source>Spd</source>
        <translation>Vel</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Luck</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <location filename="../../savegame/attributenames.h" line="40"/>
        <source>Lck</source>
        <translation>Sor</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="56"/>
        <source>%1 can be changed by other users, so backups are not kept there.
Make the folder your own and private (chmod 700).</source>
        <translation>Outros usuários podem alterar %1, então os backups não são mantidos ali.
Torne a pasta sua e privada (chmod 700).</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="60"/>
        <source>%1 is a symbolic link, so backups are not kept there.</source>
        <translation>%1 é um link simbólico, então os backups não são mantidos ali.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="61"/>
        <source>%1 is damaged and cannot be restored: %2.</source>
        <translation>%1 está danificado e não pode ser restaurado: %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="62"/>
        <source>%1 has the highest number a backup can have, so no newer backup can be made.
Remove that file to make backups again.</source>
        <translation>%1 tem o maior número que um backup pode ter, então não é possível fazer um backup mais recente.
Remova esse arquivo para voltar a fazer backups.</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="65"/>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="66"/>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="67"/>
        <source>it is not a whole backup</source>
        <translation>não é um backup completo</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="69"/>
        <source>the variables file it holds is too short to be a saved game</source>
        <translation>o arquivo de variáveis que ele contém é curto demais para ser um jogo salvo</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="70"/>
        <source>its checksums do not match its bytes</source>
        <translation>suas somas de verificação não correspondem aos seus bytes</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="71"/>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <location filename="../../savegame/backupstore.cpp" line="72"/>
        <source>it is no longer there</source>
        <translation>não está mais lá</translation>
    </message>
</context>
<context>
    <name>CBackupsDlg</name>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Made</source>
        <translation>Criado</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="101"/>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>%1; no disco agora: %2</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="184"/>
        <source>On disk now</source>
        <translation>No disco agora</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="187"/>
        <source>Cannot be read: %1</source>
        <translation>Não pode ser lido: %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="199"/>
        <source>Backup %1 is damaged and cannot be restored: %2.</source>
        <translation>O backup %1 está danificado e não pode ser restaurado: %2.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="206"/>
        <source>Damaged</source>
        <translation>Danificado</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="245"/>
        <source>Backups of %1</source>
        <translation>Backups de %1</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="250"/>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="282"/>
        <source>Checking the backups&apos; contents...</source>
        <translation>Verificando o conteúdo dos backups...</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="338"/>
        <source>Backups are turned off, so none is made before a save or a restore. To turn them on, set KeepBackups to the number of backups to keep (20, say) under [Settings] in %1.</source>
        <translation>Os backups estão desativados, então nenhum é feito antes de salvar ou restaurar. Para ativá-los, defina KeepBackups como o número de backups a manter (20, por exemplo) em [Settings] em %1.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="343"/>
        <source>There are no backups of this saved game yet. One is made before the first save after the saved game is opened.</source>
        <translation>Ainda não há backups deste jogo salvo. Um é feito antes do primeiro salvamento depois que o jogo salvo é aberto.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="345"/>
        <source>Restoring a backup first backs up what is on disk now, so a restore can be undone by restoring that backup.</source>
        <translation>Restaurar um backup primeiro faz backup do que está no disco agora, então uma restauração pode ser desfeita restaurando esse backup.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="408"/>
        <source>Your changes to %1 are not saved. Restore the backup anyway?</source>
        <translation>Suas alterações em %1 não foram salvas. Restaurar o backup mesmo assim?</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="422"/>
        <source>Backup %1 from %2 is restored; what was on disk before is backup %3.</source>
        <translation>O backup %1 (%2) foi restaurado; o que estava no disco antes é o backup %3.</translation>
    </message>
    <message>
        <location filename="../../frame/cbackupsdlg.cpp" line="423"/>
        <source>Backup %1 from %2 is restored.</source>
        <translation>O backup %1 (%2) foi restaurado.</translation>
    </message>
</context>
<context>
    <name>CKarvathEditApp</name>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="307"/>
        <source>Karvath Save Games (*.dat)|*.dat||</source>
        <translation>Jogos salvos do Karvath (*.dat)|*.dat||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="309"/>
        <source>Open Karvath Save Game</source>
        <translation>Abrir jogo salvo do Karvath</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="413"/>
        <source>Choose Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="438"/>
        <source>%1 is not a Karvath saved game.
Drop a saved game&apos;s folder, its %2 or its %3 onto the window to open it.</source>
        <translation>%1 não é um jogo salvo do Karvath.
Arraste para a janela a pasta de um jogo salvo, seu %2 ou seu %3 para abri-lo.</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="506"/>
        <source>All Files (*.*)|*.*||</source>
        <translation>Todos os arquivos (*.*)|*.*||</translation>
    </message>
    <message>
        <location filename="../../app/karvatheditapp.cpp" line="507"/>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
</context>
<context>
    <name>CKarvathEditDoc</name>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="15"/>
        <source>%1 is a symbolic link. The files of a saved game are never used through a link, because a link can lead to a file outside the saved game.
Replace the link with the file itself.</source>
        <translation>%1 é um link simbólico. Os arquivos de um jogo salvo nunca são usados por meio de um link, porque um link pode levar a um arquivo fora do jogo salvo.
Substitua o link pelo próprio arquivo.</translation>
    </message>
    <message>
        <location filename="../../savegame/failuretexts.cpp" line="24"/>
        <source>%1 is the tree file of a saved game, and no variables file (%2) lies beside it, so there is no saved game to open.
A saved game is opened by its variables file.</source>
        <translation>%1 é o arquivo de árvore de um jogo salvo, e não há nenhum arquivo de variáveis (%2) ao lado dele, então não há jogo salvo para abrir.
Um jogo salvo é aberto pelo seu arquivo de variáveis.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="124"/>
        <source>This window holds no saved game, so saving it would leave %1 empty.
Nothing was written.</source>
        <translation>Esta janela não contém nenhum jogo salvo, então salvá-la deixaria %1 vazio.
Nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="134"/>
        <source>%1 belongs to another saved game.
Its tree file will be replaced too, with this one&apos;s.
Save anyway?</source>
        <translation>%1 pertence a outro jogo salvo.
O arquivo de árvore dele também será substituído pelo deste.
Salvar mesmo assim?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="137"/>
        <source>%1 belongs to another saved game.
Its tree file will keep its own values, so the two files there will not match.
Save anyway?</source>
        <translation>%1 pertence a outro jogo salvo.
O arquivo de árvore dele manterá os próprios valores, então os dois arquivos ali não vão corresponder.
Salvar mesmo assim?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="149"/>
        <source>%1 has been changed by another program since it was opened.
Overwrite it with the values shown here?</source>
        <translation>%1 foi alterado por outro programa desde que foi aberto.
Sobrescrevê-lo com os valores mostrados aqui?</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="214"/>
        <source>%1 is read-only, so Save cannot write this saved game there.
Choose where to save a copy of the variables file instead.</source>
        <translation>%1 é somente leitura, então Salvar não pode gravar este jogo salvo ali.
Escolha onde salvar uma cópia do arquivo de variáveis.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc.cpp" line="224"/>
        <source>%1 could not be put back as it was before this save, so it no longer matches %2.</source>
        <translation>Não foi possível deixar %1 como estava antes deste salvamento, então ele não corresponde mais a %2.</translation>
    </message>
    <message>
        <location filename="../../savegame/karvatheditdoc_backups.cpp" line="18"/>
        <source>A backup of %1 could not be made.
%2
Save anyway?</source>
        <translation>Não foi possível fazer um backup de %1.
%2
Salvar mesmo assim?</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="294"/>
        <source>The last save of %1 was interrupted before it was complete.
It has now been completed: both files of the saved game hold the saved values.</source>
        <translation>O último salvamento de %1 foi interrompido antes de terminar.
Agora ele foi concluído: os dois arquivos do jogo salvo contêm os valores salvos.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="297"/>
        <source>The last save of %1 was interrupted, and another program changed its files after that.
Nothing was written: the files are as that program left them.</source>
        <translation>O último salvamento de %1 foi interrompido, e depois outro programa alterou seus arquivos.
Nada foi gravado: os arquivos estão como esse programa os deixou.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="301"/>
        <source>%1 should be the journal of an interrupted save of %2, but it is not a file: it is a link, a folder or something else.
Nothing was changed. Delete %1 to open the saved game.</source>
        <translation>%1 deveria ser o diário de um salvamento interrompido de %2, mas não é um arquivo: é um link, uma pasta ou outra coisa.
Nada foi alterado. Exclua %1 para abrir o jogo salvo.</translation>
    </message>
    <message>
        <location filename="../../savegame/savejournal.cpp" line="305"/>
        <source>%1 is the journal of an interrupted save of %2, but it does not match that saved game, so it was not used and nothing was changed.
Delete %1 to open the saved game.</source>
        <translation>%1 é o diário de um salvamento interrompido de %2, mas não corresponde a esse jogo salvo, então não foi usado e nada foi alterado.
Exclua %1 para abrir o jogo salvo.</translation>
    </message>
    <message>
        <location filename="../../savegame/statefolder.cpp" line="116"/>
        <source>%1 can be changed by other users, so no save can keep its journal there.
Make the folder your own and private (chmod 700).</source>
        <translation>Outros usuários podem alterar %1, então nenhum salvamento pode manter seu diário ali.
Torne a pasta sua e privada (chmod 700).</translation>
    </message>
</context>
<context>
    <name>CKarvathEditView</name>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="63"/>
        <source>A whole number from %1 to %2</source>
        <translation>Um número inteiro de %1 a %2</translation>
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
        <translation>O jogo salvo foi alterado no disco.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="202"/>
        <source>The saved game was changed on disk: %1.</source>
        <translation>O jogo salvo foi alterado no disco: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="208"/>
        <source>The saved game changed on disk. Your changes here are not saved.</source>
        <translation>O jogo salvo foi alterado no disco. Suas alterações aqui não foram salvas.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="209"/>
        <source>The saved game changed on disk: %1. Your changes here are not saved.</source>
        <translation>O jogo salvo foi alterado no disco: %1. Suas alterações aqui não foram salvas.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <location filename="../../form/karvatheditview.cpp" line="219"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="210"/>
        <source>&amp;Keep My Changes</source>
        <translation>&amp;Manter minhas alterações</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="213"/>
        <source>The saved game is no longer at its place: %1 was moved or removed. The form keeps its values.</source>
        <translation>O jogo salvo não está mais no seu lugar: %1 foi movido ou removido. O formulário mantém seus valores.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="217"/>
        <source>The saved game changed on disk but could not be loaded again. The form keeps its values.
%1</source>
        <translation>O jogo salvo foi alterado no disco, mas não pôde ser carregado novamente. O formulário mantém seus valores.
%1</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="250"/>
        <source>This saved game is read-only: Save writes a copy of it, under a name you choose.</source>
        <translation>Este jogo salvo é somente leitura: Salvar grava uma cópia dele, com um nome que você escolher.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="265"/>
        <source>The tree file does not agree with the variables file on %1; the form shows the variables file&apos;s values. Save makes them agree.</source>
        <translation>O arquivo de árvore não concorda com o arquivo de variáveis em %1; o formulário mostra os valores do arquivo de variáveis. Salvar faz com que concordem.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="269"/>
        <source>The copies of %1 in the files do not agree; the form shows the first. Save makes them agree.</source>
        <translation>As cópias de %1 nos arquivos não concordam; o formulário mostra a primeira. Salvar faz com que concordem.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="304"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="316"/>
        <source>The saved game was changed on disk. Your changes are kept: %1.</source>
        <translation>O jogo salvo foi alterado no disco. Suas alterações foram mantidas: %1.</translation>
    </message>
    <message>
        <location filename="../../form/karvatheditview.cpp" line="317"/>
        <source>The saved game was changed on disk. Your changes are kept: %1. The other values are as on disk: %2.</source>
        <translation>O jogo salvo foi alterado no disco. Suas alterações foram mantidas: %1. Os outros valores são os do disco: %2.</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="31"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="32"/>
        <source>Saved &amp;Games...</source>
        <translation>&amp;Jogos salvos...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="33"/>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salvar	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="34"/>
        <source>&amp;Backups...</source>
        <translation>&amp;Backups...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="36"/>
        <source>Recent File</source>
        <translation>Arquivo recente</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="38"/>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>Sai&amp;r	Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="39"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="40"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Desfazer	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="42"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Recor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="43"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="44"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;olar	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="45"/>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="46"/>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;ferramentas</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="47"/>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;status</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="48"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="49"/>
        <source>&amp;About Karvath Editor...</source>
        <translation>&amp;Sobre o Karvath Editor...</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="91"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="92"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="93"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="95"/>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="96"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="97"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="99"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../mainframe.h" line="100"/>
        <source>About Karvath Editor</source>
        <translation>Sobre o Karvath Editor</translation>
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
O caminho não existe.
Verifique o caminho e tente novamente.</translation>
    </message>
</context>
<context>
    <name>CSavedGamesDlg</name>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="87"/>
        <source>Saved Games</source>
        <translation>Jogos salvos</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="93"/>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Escolher pasta...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="99"/>
        <source>Looking for places with saved games...</source>
        <translation>Procurando locais com jogos salvos...</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="100"/>
        <source>&amp;Place:</source>
        <translation>&amp;Local:</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="120"/>
        <source>Type to filter by folder or name</source>
        <translation>Digite para filtrar por pasta ou nome</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="122"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="129"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="134"/>
        <source>Written</source>
        <translation>Gravado</translation>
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
        <translation>Nenhum local com jogos salvos foi encontrado</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="261"/>
        <source>Choose a place</source>
        <translation>Escolha um local</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="268"/>
        <source>%1 (1 saved game)</source>
        <translation>%1 (1 jogo salvo)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="269"/>
        <source>%1 (%2 saved games)</source>
        <translation>%1 (%2 jogos salvos)</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="299"/>
        <source>Saved games in %1</source>
        <translation>Jogos salvos em %1</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="378"/>
        <source>the saved game that is open</source>
        <translation>o jogo salvo que está aberto</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="401"/>
        <source>Looking for saved games... %1 found so far</source>
        <translation>Procurando jogos salvos... %1 encontrados até agora</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="405"/>
        <source>%1 of %2 shown</source>
        <translation>%1 de %2 mostrados</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>1 saved game found</source>
        <translation>1 jogo salvo encontrado</translation>
    </message>
    <message>
        <location filename="../../frame/csavedgamesdlg.cpp" line="407"/>
        <source>%1 saved games found</source>
        <translation>%1 jogos salvos encontrados</translation>
    </message>
</context>
<context>
    <name>CharacterForm</name>
    <message>
        <location filename="../formtemplate.h" line="44"/>
        <source>Character Name:</source>
        <translation>Nome do personagem:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="45"/>
        <source>Strength:</source>
        <translation>Força:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="46"/>
        <source>Integrity:</source>
        <translation>Integridade:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="47"/>
        <source>Agility:</source>
        <translation>Agilidade:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="48"/>
        <source>Will Power:</source>
        <translation>Vontade:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="49"/>
        <source>End:</source>
        <translation>Res:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="50"/>
        <source>Personality:</source>
        <translation>Personalidade:</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="51"/>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <location filename="../formtemplate.h" line="52"/>
        <source>Luck:</source>
        <translation>Sorte:</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <location filename="../../framework/strings.cpp" line="18"/>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="19"/>
        <source>Internal application error.</source>
        <translation>Erro interno do aplicativo.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="20"/>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="21"/>
        <source>Please enter a positive integer.</source>
        <translation>Digite um número inteiro positivo.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="22"/>
        <source>No error occurred.</source>
        <translation>Nenhum erro ocorreu.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="23"/>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Ocorreu um erro desconhecido ao acessar %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="24"/>
        <source>%1 was not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="25"/>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contém um caminho inválido.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="26"/>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Não foi possível abrir %1 porque há arquivos demais abertos.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="27"/>
        <source>Access to %1 was denied.</source>
        <translation>O acesso a %1 foi negado.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="28"/>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Um identificador de arquivo inválido foi associado a %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="29"/>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Não foi possível remover %1 porque é o diretório atual.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="30"/>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Não foi possível criar %1 porque o diretório está cheio.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="31"/>
        <source>Seek failed on %1</source>
        <translation>Falha ao posicionar em %1</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="32"/>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Um erro de E/S de hardware foi relatado ao acessar %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="33"/>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de compartilhamento ao acessar %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="34"/>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de bloqueio ao acessar %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="35"/>
        <source>Disk full while accessing %1.</source>
        <translation>Disco cheio ao acessar %1.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="36"/>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Houve uma tentativa de acessar %1 além do seu fim.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="37"/>
        <source>Failed to open document.</source>
        <translation>Falha ao abrir o documento.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="38"/>
        <source>Failed to save document.</source>
        <translation>Falha ao salvar o documento.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="39"/>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="40"/>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="41"/>
        <source>The name of %1 is not valid UTF-8 text, so it cannot be opened. Rename the folder.</source>
        <translation>O nome de %1 não é um texto UTF-8 válido, então não pode ser aberto. Renomeie a pasta.</translation>
    </message>
    <message>
        <location filename="../../framework/strings.cpp" line="42"/>
        <source>%1 is a symbolic link that belongs to another user (%2), so it is not followed: a link someone else made could lead to any file, one of yours too.</source>
        <translation>%1 é um link simbólico que pertence a outro usuário (%2), então não é seguido: um link feito por outra pessoa poderia levar a qualquer arquivo, inclusive a um seu.</translation>
    </message>
</context>
<context>
    <name>KarvathSave</name>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="46"/>
        <source>&apos;%1&apos; is longer than the %2 characters a field takes.</source>
        <translation>&apos;%1&apos; tem mais que os %2 caracteres que um campo aceita.</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="59"/>
        <source>&apos;%1&apos; is not taken. %2</source>
        <translation>&apos;%1&apos; não é aceito. %2</translation>
    </message>
    <message>
        <location filename="../../cli/commandlineview.cpp" line="62"/>
        <source>%1 (%2 in the saved game)</source>
        <translation>%1 (%2 no jogo salvo)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="43"/>
        <source>show [--json] FILE</source>
        <translation>show [--json] FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="44"/>
        <source>print the character&apos;s name and attributes</source>
        <translation>mostra o nome e os atributos do personagem</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="45"/>
        <source>Prints the character&apos;s name and eight attributes of the saved game FILE: for
each attribute its value (its first copy, which the window shows), its four
copies (two in the variables file, two in the tree file) and whether they
agree; whether the tree file was found, and the lengths of both files.

  --json   print one JSON object instead, for scripts (see karvath-save(1))
</source>
        <translation>Mostra o nome do personagem e os oito atributos do jogo salvo FILE: de cada
atributo, seu valor (sua primeira cópia, a que a janela mostra), suas quatro
cópias (duas no arquivo de variáveis, duas no de árvore) e se concordam; se o
arquivo de árvore foi encontrado e o tamanho dos dois arquivos.

  --json   mostra um objeto JSON em vez disso, para scripts (veja karvath-save(1))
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
        <translation>altera atributos e salva, como o Salvar da janela</translation>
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
        <translation>Altera atributos do jogo salvo FILE e o salva como o Salvar da janela faz.
ATTRIBUTE é o nome de um atributo como a janela o mostra, ou em inglês, em
maiúsculas ou minúsculas, com ou sem espaços: força, strength, &quot;Will Power&quot;,
willpower, end ou endurance. VALUE é um número inteiro de 0 a 99, lido pelas
mesmas regras dos campos da janela, e com no máximo 31 caracteres, o quanto um
campo aceita. Os atributos não mencionados mantêm o valor salvo. Cada atributo
é então gravado em todas as suas quatro cópias.

Todos os valores são verificados antes de qualquer gravação. Nada é gravado
quando um valor é recusado, ou quando outro programa alterou os arquivos desde
que foram lidos. Como o primeiro salvamento da janela após um carregamento,
faz backup do que os arquivos contêm antes de gravá-los (veja
&apos;karvath-save help backups&apos;).

  --force  altera FILE mesmo que ele não se chame savevars.dat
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
        <translation>verifica se os jogos salvos estão íntegros</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="73"/>
        <source>Checks each saved game FILE and prints one line for each problem: the tree
file is missing, an attribute&apos;s copies disagree, a value is over 99, an
interrupted save is pending. Nothing is printed for a sound saved game. The
exit status is 0 when all are sound, 1 when a problem was found, 2 when a
file could not be read.
</source>
        <translation>Verifica cada jogo salvo FILE e mostra uma linha para cada problema: falta o
arquivo de árvore, as cópias de um atributo discordam, um valor passa de 99,
há um salvamento interrompido pendente. Nada é mostrado para um jogo salvo
íntegro. O status de saída é 0 quando todos estão íntegros, 1 quando um
problema foi encontrado, 2 quando um arquivo não pôde ser lido.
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
        <translation>lista os backups de um jogo salvo, do mais recente ao mais antigo</translation>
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
        <translation>Lista os backups do jogo salvo FILE, do mais recente ao mais antigo: de cada
um, seu id, quando foi feito, os oito valores e o nome do personagem. Um backup
contém o arquivo de variáveis inteiro e os primeiros 512 bytes do arquivo de
árvore. Um é feito antes do primeiro salvamento após cada carregamento, pela
janela e pelo set, e antes de uma restauração. A configuração KeepBackups diz
quantos backups de cada jogo salvo são mantidos: 20 se não estiver definida,
nenhum quando é 0 (veja karvath-save(1)). Um backup danificado também é
listado, com seu id e o motivo do dano.

  --json   mostra um objeto JSON em vez disso, para scripts (veja karvath-save(1))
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
        <translation>restaura um backup, o mais recente se ID não for dado</translation>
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
        <translation>Restaura o backup ID do jogo salvo FILE, ou o mais recente íntegro quando ID
não é dado: o arquivo de variáveis inteiro e os primeiros 512 bytes do arquivo
de árvore; o resto do arquivo de árvore fica como está. Antes é feito backup
do que os arquivos contêm agora, então restaurar de novo o backup mais recente
desfaz uma restauração. Os arquivos são gravados como o Salvar da janela os
grava: nada é gravado quando outro programa os alterou desde que foram lidos.
O status de saída é 2 quando esse backup não existe, como no diff, ou quando
está danificado: um backup danificado nunca é restaurado.

  --force  altera FILE mesmo que ele não se chame savevars.dat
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
        <translation>compara dois jogos salvos, ou um com um backup</translation>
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
        <translation>Compara o jogo salvo FILE com o jogo salvo OTHER, ou com seu backup ID (o
número que &apos;backups&apos; lista), e os mostra lado a lado: o nome do personagem e
os oito valores (a primeira cópia de cada atributo, a que a janela mostra).
Uma linha cujos lados diferem termina em &quot;difere&quot;; um valor cujas cópias
discordam no seu jogo salvo ou backup é marcado com um *. Ambos são apenas
lidos.

O status de saída é 0 quando os nomes e os oito valores são iguais, 1 quando
diferem, 2 quando um arquivo não pôde ser lido ou o backup não existe ou está
danificado.

  --backup ID  compara FILE com seu backup ID em vez de outro jogo salvo
  --json       mostra um objeto JSON em vez disso, para scripts (veja karvath-save(1))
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
        <translation>lista os jogos salvos em uma pasta, ou em todos os locais</translation>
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
        <translation>Lista todos os jogos salvos em FOLDER: cada pasta, a própria FOLDER e até três
níveis abaixo dela, que contém um arquivo chamado savevars.dat, em maiúsculas
ou minúsculas. Uma linha para cada um, na ordem de suas pastas: a pasta
(relativa a FOLDER), o nome do personagem, os oito valores, quando o arquivo
de variáveis foi gravado pela última vez, e uma nota quando algo está errado:
sem arquivo de árvore, cópias que discordam, um valor acima de 99, um
salvamento interrompido pendente, um arquivo ou pasta que não pode ser lido.
De cada jogo salvo só são lidos o nome e as cópias; nenhum link simbólico para
fora de FOLDER ou que forme um laço é seguido. O status de saída é 0, 1 quando
um jogo salvo tem um problema (como no check), 2 quando FOLDER não pode ser
lida.

Sem FOLDER, lista os jogos salvos de todos os locais que &apos;karvath-save places&apos;
encontra, em uma só lista: os jogos salvos de cada local, os locais na ordem
em que foram encontrados, cada pasta por completo. O status de saída é 2
quando um local não pôde ser lido de novo; os outros são listados mesmo assim.

  --json   mostra um objeto JSON em vez disso, para scripts (veja karvath-save(1))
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
        <translation>lista as pastas deste computador que contêm jogos salvos</translation>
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
        <translation>Encontra, sem que seja preciso indicar, as pastas deste computador que contêm
jogos salvos, como o diálogo Jogos salvos da janela as encontra, e as lista
uma por linha: que local é, quantos jogos salvos contém, sua pasta e uma nota
quando não pôde ser lido por completo. Onde procura: as pastas de jogos da
pasta pessoal (~/Games, ~/Documents/My Games, ~/Saved Games), prefixos do Wine
(~/.wine e ~/.local/share/wineprefixes), cada biblioteca do Steam com as
pastas de seus jogos e prefixos do Proton, prefixos do Lutris, Bottles e
Heroic, bibliotecas do Steam em mídias removíveis (em /media e /run/media) e
as pastas escolhidas no diálogo Jogos salvos da janela. Um jogo salvo
alcançado por dois caminhos é contado uma vez; nada é gravado.
&apos;karvath-save list&apos; sem FOLDER lista os jogos salvos de todos os locais. O
status de saída é 0, também quando nenhum local é encontrado.

  --json   mostra um array JSON em vez disso, para scripts (veja karvath-save(1))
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
        <translation>mostra a ajuda de um comando</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="163"/>
        <source>Prints what COMMAND does and takes; without COMMAND, the summary of all.
&apos;karvath-save --help COMMAND&apos; does the same.
</source>
        <translation>Mostra o que COMMAND faz e aceita; sem COMMAND, o resumo de todos.
&apos;karvath-save --help COMMAND&apos; faz o mesmo.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="207"/>
        <source>%1 takes no arguments; &apos;%2&apos; was given</source>
        <translation>%1 não aceita argumentos; &apos;%2&apos; foi dado</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="223"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="225"/>
        <location filename="../../cli/karvathsave.cpp" line="380"/>
        <source>&apos;%1&apos; is not a karvath-save command</source>
        <translation>&apos;%1&apos; não é um comando do karvath-save</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="239"/>
        <source>Nothing could be printed: standard output is closed.</source>
        <translation>Nada pôde ser escrito: a saída padrão está fechada.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="241"/>
        <source>Not everything could be printed: the program reading standard output ended first (a broken pipe).</source>
        <translation>Nem tudo pôde ser escrito: o programa que lia a saída padrão terminou antes (pipe quebrado).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="243"/>
        <source>standard output</source>
        <translation>a saída padrão</translation>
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

Examina, verifica e altera um jogo salvo do Karvath sem a janela. FILE é o
arquivo de variáveis do jogo salvo (savevars.dat); seu arquivo de árvore
savetree.dat é procurado na mesma pasta. FILE também pode ser o arquivo de
árvore ou a pasta, como na janela: qualquer um deles representa o arquivo de
variáveis dessa pasta.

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
Opções:
  -h, --help [COMMAND]  mostra este resumo, ou a ajuda de COMMAND, e sai
  -v, --version         mostra o nome e a versão e sai

Status de saída: 0 sucesso; 1 uma verificação encontrou problemas, um valor
foi recusado ou os jogos salvos comparados pelo diff diferem; 2 um arquivo não
pôde ser aberto, lido ou gravado, ou esse backup não existe; 64 uso incorreto.
Veja karvath-save(1) para mais informações.

Exemplos:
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
        <translation>Veja &apos;karvath-save --help&apos;.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="309"/>
        <source>%1: unknown option &apos;%2&apos;</source>
        <translation>%1: opção desconhecida &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="363"/>
        <source>%1 is not named savevars.dat, so it may not be a saved game.
Add --force to change it anyway.</source>
        <translation>%1 não se chama savevars.dat, então pode não ser um jogo salvo.
Adicione --force para alterá-lo mesmo assim.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="377"/>
        <source>help: only one COMMAND is taken</source>
        <translation>help: só é aceito um COMMAND</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="393"/>
        <source>show: FILE is missing</source>
        <translation>show: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="395"/>
        <source>show: only one FILE is taken</source>
        <translation>show: só é aceito um FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="397"/>
        <source>show: FILE is empty</source>
        <translation>show: FILE está vazio</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="407"/>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="414"/>
        <source>not found (%1)</source>
        <translation>não encontrado (%1)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <source>Tree file</source>
        <translation>Arquivo de árvore</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="420"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="178"/>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Cópias</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="433"/>
        <source>Agree</source>
        <translation>Concordam</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="444"/>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="458"/>
        <source>set: FILE is missing</source>
        <translation>set: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="460"/>
        <source>set: FILE is empty</source>
        <translation>set: FILE está vazio</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="462"/>
        <source>set: no ATTRIBUTE=VALUE given</source>
        <translation>set: nenhum ATTRIBUTE=VALUE foi dado</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="469"/>
        <source>set: &apos;%1&apos; is not ATTRIBUTE=VALUE</source>
        <translation>set: &apos;%1&apos; não é ATTRIBUTE=VALUE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="475"/>
        <source>set: &apos;%1&apos; is not an attribute; the attributes are %2</source>
        <translation>set: &apos;%1&apos; não é um atributo; os atributos são %2</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="479"/>
        <source>set: %1 is given more than once</source>
        <translation>set: %1 foi dado mais de uma vez</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="520"/>
        <source>check: FILE is missing</source>
        <translation>check: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="522"/>
        <source>check: FILE is empty</source>
        <translation>check: FILE está vazio</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="535"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="57"/>
        <source>an interrupted save is pending</source>
        <translation>há um salvamento interrompido pendente</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="568"/>
        <source>%1: the copies disagree (%2)</source>
        <translation>%1: as cópias discordam (%2)</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="571"/>
        <source>%1: %2 is over %3</source>
        <translation>%1: %2 é maior que %3</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave.cpp" line="574"/>
        <source>the tree file does not agree with the variables file; set makes it agree</source>
        <translation>o arquivo de árvore não concorda com o arquivo de variáveis; o set faz com que concordem</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="42"/>
        <source>backups: FILE is missing</source>
        <translation>backups: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="44"/>
        <source>backups: only one FILE is taken</source>
        <translation>backups: só é aceito um FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="46"/>
        <source>backups: FILE is empty</source>
        <translation>backups: FILE está vazio</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="99"/>
        <location filename="../../cli/karvathsave_backups.cpp" line="172"/>
        <source>There are no backups of %1.</source>
        <translation>Não há backups de %1.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="102"/>
        <source>Time</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="119"/>
        <source>damaged: %1</source>
        <translation>danificado: %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="139"/>
        <source>restore: FILE is missing</source>
        <translation>restore: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="141"/>
        <source>restore: FILE is empty</source>
        <translation>restore: FILE está vazio</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="143"/>
        <source>restore: only one ID is taken</source>
        <translation>restore: só é aceito um ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="148"/>
        <source>restore: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>restore: &apos;%1&apos; não é o ID de um backup: dê o número que &apos;backups&apos; lista</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="173"/>
        <location filename="../../cli/karvathsave_diff.cpp" line="134"/>
        <source>There is no backup %1 of %2.</source>
        <translation>Não existe o backup %1 de %2.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_backups.cpp" line="186"/>
        <source>%1 was too short to be a saved game, so it was not backed up before the restore.
</source>
        <translation>%1 era curto demais para ser um jogo salvo, então não foi feito backup dele antes da restauração.
</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="79"/>
        <source>diff: --backup is given more than once</source>
        <translation>diff: --backup foi dado mais de uma vez</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="85"/>
        <source>diff: --backup needs an ID</source>
        <translation>diff: --backup precisa de um ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="92"/>
        <source>diff: FILE is missing</source>
        <translation>diff: falta FILE</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="94"/>
        <source>diff: FILE is empty</source>
        <translation>diff: FILE está vazio</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="97"/>
        <source>diff: give OTHER or --backup ID, not both</source>
        <translation>diff: dê OTHER ou --backup ID, não ambos</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="99"/>
        <source>diff: &apos;%1&apos; is not a backup&apos;s ID: give the number &apos;backups&apos; lists</source>
        <translation>diff: &apos;%1&apos; não é o ID de um backup: dê o número que &apos;backups&apos; lista</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="102"/>
        <source>diff: OTHER or --backup ID is missing</source>
        <translation>diff: falta OTHER ou --backup ID</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="104"/>
        <source>diff: only FILE and OTHER are taken</source>
        <translation>diff: só são aceitos FILE e OTHER</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="106"/>
        <source>diff: OTHER is empty</source>
        <translation>diff: OTHER está vazio</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="117"/>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="129"/>
        <source>On disk</source>
        <translation>No disco</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="139"/>
        <source>%1 is damaged and cannot be read: %2.</source>
        <translation>%1 está danificado e não pode ser lido: %2.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="148"/>
        <source>Backup %1</source>
        <translation>Backup %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="149"/>
        <source>made %1</source>
        <translation>feito em %1</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="204"/>
        <source>differs</source>
        <translation>difere</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_diff.cpp" line="215"/>
        <source>%1 the copies of this value disagree; the first copy is shown</source>
        <translation>%1 as cópias deste valor discordam; a primeira cópia é mostrada</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="95"/>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="96"/>
        <source>Written</source>
        <translation>Gravado</translation>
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
        <translation>list: só é aceita uma FOLDER</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="151"/>
        <source>list: FOLDER is empty</source>
        <translation>list: FOLDER está vazia</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="173"/>
        <source>There are no saved games in %1.</source>
        <translation>Não há jogos salvos em %1.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_list.cpp" line="223"/>
        <source>No saved games were found in the places looked in (see &apos;karvath-save help places&apos;).</source>
        <translation>Nenhum jogo salvo foi encontrado nos locais procurados (veja &apos;karvath-save help places&apos;).</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="75"/>
        <source>places: no argument is taken; &apos;%1&apos; was given</source>
        <translation>places: nenhum argumento é aceito; &apos;%1&apos; foi dado</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="97"/>
        <source>No place that holds saved games was found.</source>
        <translation>Nenhum local que contenha jogos salvos foi encontrado.</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Place</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../../cli/karvathsave_places.cpp" line="102"/>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <location filename="../../framework/gui/messagebar.cpp" line="97"/>
        <location filename="../../framework/gui/messagebar.cpp" line="98"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SavedGamePlaces</name>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="202"/>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="221"/>
        <source>%1 is too large to be read</source>
        <translation>%1 é grande demais para ser lido</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="425"/>
        <source>not looked into: it lies on a network or user-space file system</source>
        <translation>não examinado: fica em um sistema de arquivos de rede ou em espaço de usuário</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="492"/>
        <source>not every folder in it could be read: %1</source>
        <translation>nem todas as pastas nele puderam ser lidas: %1</translation>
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
        <translation>sua lista de bibliotecas está danificada</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="574"/>
        <source>not every library could be found: %1</source>
        <translation>nem todas as bibliotecas puderam ser encontradas: %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="583"/>
        <source>this library cannot be reached (its disk may be unplugged): %1</source>
        <translation>esta biblioteca não pode ser acessada (seu disco pode estar desconectado): %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="597"/>
        <source>library on removable media %1</source>
        <translation>biblioteca em mídia removível %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="598"/>
        <source>library in %1</source>
        <translation>biblioteca em %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="599"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="605"/>
        <source>%1, game folder %2, %3</source>
        <translation>%1, pasta do jogo %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="609"/>
        <source>%1, Proton prefix of game %2, %3</source>
        <translation>%1, prefixo do Proton do jogo %2, %3</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="648"/>
        <location filename="../../savegame/savedgameplaces.cpp" line="652"/>
        <source>Wine prefix in %1</source>
        <translation>Prefixo do Wine em %1</translation>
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
        <translation>Pasta escolhida</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgameplaces.cpp" line="778"/>
        <source>In your home: %1</source>
        <translation>Na sua pasta pessoal: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameRow</name>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="367"/>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="370"/>
        <source>this folder cannot be read (%1)</source>
        <translation>esta pasta não pode ser lida (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="372"/>
        <source>the variables file cannot be read (%1)</source>
        <translation>o arquivo de variáveis não pode ser lido (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="374"/>
        <source>damaged: the variables file is too short</source>
        <translation>danificado: o arquivo de variáveis é curto demais</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="376"/>
        <source>no tree file</source>
        <translation>sem arquivo de árvore</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="378"/>
        <source>the tree file cannot be read (%1)</source>
        <translation>o arquivo de árvore não pode ser lido (%1)</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="380"/>
        <source>copies that disagree</source>
        <translation>cópias que discordam</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="382"/>
        <source>a value over %1</source>
        <translation>um valor acima de %1</translation>
    </message>
    <message>
        <location filename="../../savegame/savedgamescan.cpp" line="384"/>
        <source>an interrupted save is pending</source>
        <translation>há um salvamento interrompido pendente</translation>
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
Documento do KarvathEdit</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="22"/>
        <source>Show the backups of this saved game and put one back
Backups</source>
        <translation>Mostra os backups deste jogo salvo e restaura um deles
Backups</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="23"/>
        <source>List the saved games in a folder and open one
Saved Games</source>
        <translation>Lista os jogos salvos de uma pasta e abre um deles
Jogos salvos</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="24"/>
        <source>Karvath Editor</source>
        <translation>Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="25"/>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="26"/>
        <source>Create a new document
New</source>
        <translation>Cria um novo documento
Novo</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="27"/>
        <source>Open an existing document
Open</source>
        <translation>Abre um documento existente
Abrir</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="28"/>
        <source>Save the active document
Save</source>
        <translation>Salva o documento ativo
Salvar</translation>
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
        <translation>Copia a seleção e a coloca na Área de Transferência
Copiar</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="46"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Recorta a seleção e a coloca na Área de Transferência
Recortar</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="47"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insere o conteúdo da Área de Transferência
Colar</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="48"/>
        <source>Undo the last action
Undo</source>
        <translation>Desfaz a última ação
Desfazer</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="49"/>
        <source>Display program information, version number and copyright
About Karvath Editor</source>
        <translation>Exibe informações do programa, número da versão e copyright
Sobre o Karvath Editor</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="50"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sai do aplicativo; pergunta se deseja salvar os documentos
Sair</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="51"/>
        <source>CAP</source>
        <translation>MAI</translation>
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
        <translation>Mostra ou oculta a barra de ferramentas
Alternar barra de ferramentas</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="55"/>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostra ou oculta a barra de status
Alternar barra de status</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="56"/>
        <source>Failed to create empty document.</source>
        <translation>Falha ao criar um documento vazio.</translation>
    </message>
    <message>
        <location filename="../strings.cpp" line="57"/>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>As entradas do registro do sistema foram removidas e o arquivo INI (se havia) foi excluído.</translation>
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

Edita os atributos de um personagem em um jogo salvo do Karvath. FILE é o
arquivo de variáveis do jogo salvo (savevars.dat). Sem FILE, o editor começa
com um documento vazio e sem título.

  -p, -pt FILE      abre FILE em uma janela oculta e termina (nada é mostrado)
  -Unregister       remove as configurações do editor e termina
  -Unregserver      o mesmo
  -Embedding        com -Unregister: não diz nada
  -dde, -Automation inicia como sem argumentos
  -h, --help        mostra este resumo e sai
  -v, --version     mostra o nome e a versão e sai
</translation>
    </message>
</context>
</TS>
