<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>The items bought on the purchase date chosen, or every item</source>
        <translation>Les articles achetés à la date choisie, ou tous les articles</translation>
    </message>
    <message>
        <source>The dates of the trips, newest last</source>
        <translation>Les dates des courses, la plus récente en dernier</translation>
    </message>
    <message>
        <source>Add [6] to the item</source>
        <translation>Ajouter [6] à l’article</translation>
    </message>
    <message>
        <source>Add [12] to the item</source>
        <translation>Ajouter [12] à l’article</translation>
    </message>
    <message>
        <source>Add [24] to the item</source>
        <translation>Ajouter [24] à l’article</translation>
    </message>
    <message>
        <source>Every item bought</source>
        <translation>Tous les articles achetés</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>The brands of the item chosen</source>
        <translation>Les marques de l’article choisi</translation>
    </message>
    <message>
        <source>The stores with coupons</source>
        <translation>Les magasins qui ont des bons</translation>
    </message>
    <message>
        <source>Coupon items</source>
        <translation>Articles avec des bons</translation>
    </message>
    <message>
        <source>The items with coupons at the store chosen</source>
        <translation>Les articles qui ont des bons au magasin choisi</translation>
    </message>
    <message>
        <source>Step through the items</source>
        <translation>Parcourir les articles</translation>
    </message>
    <message>
        <source>Steps from one item with coupons to the next</source>
        <translation>Passe d’un article avec des bons au suivant</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The program has run out of memory and must close. Everything already stored is kept; anything typed but not yet stored is lost.</source>
        <translation>Le programme n’a plus de mémoire et doit se fermer. Tout ce qui est déjà enregistré est conservé ; ce qui a été tapé mais pas encore enregistré est perdu.</translation>
    </message>
</context>
<context>
    <name>BackgroundBackup</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Backing up the shared database...</source>
        <translation>Sauvegarde de la base partagée...</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the shared database was made: %1</source>
        <translation>La sauvegarde du jour de la base partagée a été faite : %1</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the shared database was cancelled; it is made at the next start.</source>
        <translation>La sauvegarde du jour de la base partagée a été annulée ; elle sera faite au prochain démarrage.</translation>
    </message>
    <message>
        <source>No backup of the database could be made: %1</source>
        <translation>Aucune sauvegarde de la base n’a pu être faite : %1</translation>
    </message>
</context>
<context>
    <name>BackupPrompt</name>
    <message>
        <source>No backup of the database could be made:

%1

%2</source>
        <translation>Aucune sauvegarde de la base n’a pu être faite :

%1

%2</translation>
    </message>
    <message>
        <source>Backing up the database...</source>
        <translation>Sauvegarde de la base...</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Vérification de la sauvegarde...</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Restauration de la sauvegarde...</translation>
    </message>
    <message>
        <source>Opening the database...</source>
        <translation>Ouverture de la base...</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>elle a été annulée</translation>
    </message>
    <message>
        <source>Go on without a backup? The change cannot be undone then.</source>
        <translation>Continuer sans sauvegarde ? La modification ne pourra alors pas être annulée.</translation>
    </message>
    <message>
        <source>Start the program without today&apos;s backup?</source>
        <translation>Démarrer le programme sans la sauvegarde du jour ?</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore, and there is no copy of it as it was before:

%1</source>
        <translation>La base ne peut pas être ouverte après la restauration, et il n’en existe aucune copie telle qu’elle était :

%1</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore:

%1

The copy made just before it, %2, could not be put back: %3</source>
        <translation>La base ne peut pas être ouverte après la restauration :

%1

La copie faite juste avant, %2, n’a pas pu être remise : %3</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore, so the copy made just before it was put back; the database is as it was.

%1</source>
        <translation>La base ne peut pas être ouverte après la restauration, la copie faite juste avant a donc été remise ; la base est telle qu’elle était.

%1</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 could not be written: check that the folder %2 can be written (%3).</source>
        <translation>%1 n’a pas pu être écrit : vérifiez que le dossier %2 peut être écrit (%3).</translation>
    </message>
    <message>
        <source>%1 could not be written: the disk is full (%2).</source>
        <translation>%1 n’a pas pu être écrit : le disque est plein (%2).</translation>
    </message>
    <message>
        <source>The database is locked by another program; close it and try again (%1).</source>
        <translation>La base est verrouillée par un autre programme ; fermez-le et réessayez (%1).</translation>
    </message>
    <message>
        <source>The file is not a database, or it is damaged (%1).</source>
        <translation>Le fichier n’est pas une base de données, ou il est endommagé (%1).</translation>
    </message>
    <message>
        <source>%1 could not be written, or the database read; check the disk (%2).</source>
        <translation>%1 n’a pas pu être écrit, ou la base n’a pas pu être lue ; vérifiez le disque (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>the table %1</source>
        <translation>la table %1</translation>
    </message>
    <message>
        <source>the table %1 defined otherwise than the program defines it</source>
        <translation>la table %1, définie autrement que le programme la définit</translation>
    </message>
    <message>
        <source>the index %1 on %2</source>
        <translation>l’index %1 sur %2</translation>
    </message>
    <message>
        <source>the trigger %1 on %2</source>
        <translation>le déclencheur %1 sur %2</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>%1 is not a plain file: it is %2, not a backup.</source>
        <translation>%1 n’est pas un fichier ordinaire : c’est %2, pas une sauvegarde.</translation>
    </message>
    <message>
        <source>Backing up the database...</source>
        <translation>Sauvegarde de la base...</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Restauration de la sauvegarde...</translation>
    </message>
    <message>
        <source>The folder %1 for the backups could not be made: check that the folder %2 can be written.</source>
        <translation>Le dossier %1 des sauvegardes n’a pas pu être créé : vérifiez que le dossier %2 peut être écrit.</translation>
    </message>
    <message>
        <source>%1 could not be written: check that the folder %2 can be written.</source>
        <translation>%1 n’a pas pu être écrit : vérifiez que le dossier %2 peut être écrit.</translation>
    </message>
    <message>
        <source>%1 could not be replaced: check that the folder %2 can be written.</source>
        <translation>%1 n’a pas pu être remplacé : vérifiez que le dossier %2 peut être écrit.</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Vérification de la sauvegarde...</translation>
    </message>
    <message>
        <source>The file is damaged (%1).</source>
        <translation>Le fichier est endommagé (%1).</translation>
    </message>
    <message>
        <source>It has no table %1, so it is not a Provendo database.</source>
        <translation>Elle n’a pas de table %1 ; ce n’est donc pas une base Provendo.</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>It holds what the program never makes, and a restore takes only the program&apos;s own tables and indexes: %1.</source>
        <translation>Elle contient ce que le programme ne crée jamais, et une restauration ne reprend que les tables et index du programme : %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored: %2</source>
        <translation>La sauvegarde %1 ne peut pas être restaurée : %2</translation>
    </message>
    <message>
        <source>The database file %1 is missing.</source>
        <translation>Le fichier de base %1 est absent.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the things listed</comment>
        <translation> ; </translation>
    </message>
</context>
<context>
    <name>ChartOutput</name>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n’a pas pu être commencé</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>%1 is the database itself; the chart was not saved. Choose another file name.</source>
        <translation>%1 est la base de données elle-même ; le graphique n’a pas été enregistré. Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>The chart was not saved.</source>
        <translation>Le graphique n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is set up on this system, so the chart cannot be printed. Save it as a PDF file instead?</source>
        <translation>Aucune imprimante n’est configurée sur ce système, le graphique ne peut donc pas être imprimé. L’enregistrer plutôt en PDF ?</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image (*.png)</source>
        <translation>Document PDF (*.pdf);;Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The printer could not be started; nothing was printed.</source>
        <translation>L’imprimante n’a pas pu être lancée ; rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job, so nothing was printed: %2</source>
        <translation>L’imprimante « %1 » a refusé la tâche, rien n’a donc été imprimé : %2</translation>
    </message>
    <message>
        <source>The chart was sent to the printer %1, but %2.</source>
        <translation>Le graphique a été envoyé à l’imprimante %1, mais %2.</translation>
    </message>
</context>
<context>
    <name>CouponListFile</name>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n’est pas ouvert</translation>
    </message>
</context>
<context>
    <name>CouponStore</name>
    <message>
        <source>no item</source>
        <translation>pas d’article</translation>
    </message>
    <message>
        <source>no store</source>
        <translation>pas de magasin</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>1 coupon was kept because its expiry date could not be read as a date:

%1

Enter its expiry date again to have it deleted once it has expired.</source>
        <translation>1 bon a été gardé parce que sa date d’expiration n’a pas pu être lue comme une date :

%1

Saisissez de nouveau sa date d’expiration pour qu’il soit supprimé une fois expiré.</translation>
    </message>
    <message>
        <source>%1 coupons were kept because their expiry dates could not be read as dates:

%2

Enter their expiry dates again to have them deleted once they have expired.</source>
        <translation>%1 bons ont été gardés parce que leurs dates d’expiration n’ont pas pu être lues comme des dates :

%2

Saisissez de nouveau leurs dates d’expiration pour qu’ils soient supprimés une fois expirés.</translation>
    </message>
    <message>
        <source>Storing the coupons...</source>
        <translation>Enregistrement des bons...</translation>
    </message>
</context>
<context>
    <name>CouponsPage</name>
    <message>
        <source>&amp;Enter Coupons</source>
        <translation>&amp;Saisir des bons</translation>
    </message>
    <message>
        <source>&amp;Update Record</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>Coupon Type</source>
        <translation>Type de bon</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>Ar&amp;ticle</translation>
    </message>
    <message>
        <source>Coupons:</source>
        <translation>Bons :</translation>
    </message>
    <message>
        <source>&amp;Brand or Type</source>
        <translation>&amp;Marque ou type</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>Va&amp;leur</translation>
    </message>
    <message>
        <source>&amp;Four letter store code   Press tab for VCP.</source>
        <translation>&amp;Code magasin, Tab : VCP</translation>
    </message>
    <message>
        <source>&amp;Expires</source>
        <translation>E&amp;xpire le</translation>
    </message>
    <message>
        <source>2 for 1...3 for 2...ect.</source>
        <translation>2 pour 1...3 pour 2...etc.</translation>
    </message>
    <message>
        <source>Finished Entering</source>
        <translation>Fin de la saisie</translation>
    </message>
    <message>
        <source>This command will delete all expired coupons. Proceed?</source>
        <translation>Cette commande supprime tous les bons expirés. Continuer ?</translation>
    </message>
    <message>
        <source>Operation Canceled!</source>
        <translation>Opération annulée !</translation>
    </message>
    <message>
        <source>The expired coupons were not deleted.</source>
        <translation>Les bons expirés n’ont pas été supprimés.</translation>
    </message>
    <message>
        <source>The expired coupons could not be deleted.</source>
        <translation>Les bons expirés n’ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>The expired coupons were deleted, but the coupons whose expiry date is not a date could not be looked up.</source>
        <translation>Les bons expirés ont été supprimés, mais les bons dont la date d’expiration n’est pas une date n’ont pas pu être recherchés.</translation>
    </message>
    <message>
        <source> Make sure that you enter a valid expiration date!</source>
        <translation> Veillez à saisir une date d’expiration valide !</translation>
    </message>
    <message>
        <source>The record was not saved.</source>
        <translation>L’enregistrement n’a pas été sauvegardé.</translation>
    </message>
    <message>
        <source>The coupon being entered could not be dropped.</source>
        <translation>Le bon en cours de saisie n’a pas pu être abandonné.</translation>
    </message>
    <message>
        <source>The coupon for %1 (%2) was put back.</source>
        <translation>Le bon pour %1 (%2) a été remis.</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>le bon</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>les bons</translation>
    </message>
    <message>
        <source>No coupon for &quot;%1&quot; is stored any more, so nothing was renamed. Another program may have renamed or deleted those coupons</source>
        <translation>Aucun bon pour « %1 » n’est plus enregistré, rien n’a donc été renommé. Un autre programme a peut-être renommé ou supprimé ces bons</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The field that starts on line %1 is longer than %2 characters.</source>
        <translation>Le champ qui commence à la ligne %1 dépasse %2 caractères.</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>purchases</source>
        <translation>achats</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>bons</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Fichier CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Which records are to be exported to a CSV file?</source>
        <translation>Quels enregistrements exporter dans un fichier CSV ?</translation>
    </message>
    <message>
        <source>&amp;Purchases</source>
        <translation>&amp;Achats</translation>
    </message>
    <message>
        <source>C&amp;oupons</source>
        <translation>&amp;Bons</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Purchases</source>
        <translation>Exporter les achats</translation>
    </message>
    <message>
        <source>Export Coupons</source>
        <translation>Exporter les bons</translation>
    </message>
    <message>
        <source>%1 is the database itself; nothing was exported. Choose another file name.</source>
        <translation>%1 est la base de données elle-même ; rien n’a été exporté. Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n’a été exporté.</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>Écrit dans %2 : %1.</translation>
    </message>
    <message>
        <source>purchase was</source>
        <translation>achat</translation>
    </message>
    <message>
        <source>purchases were</source>
        <translation>achats</translation>
    </message>
    <message>
        <source>coupon was</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>coupons were</source>
        <translation>bons</translation>
    </message>
    <message>
        <source>Finish entering first (&quot;Finished Entering&quot;), then import the %1.</source>
        <translation>Terminez d’abord la saisie (« Fin de la saisie »), puis importez les %1.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer des %1</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n’a été importé.</translation>
    </message>
    <message>
        <source>Storing the %1...</source>
        <translation>Enregistrement des %1...</translation>
    </message>
    <message>
        <source>%1 imported from %2.</source>
        <translation>Importé depuis %2 : %1.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>it has no item</source>
        <translation>il manque l’article</translation>
    </message>
    <message>
        <source>it has no store code</source>
        <translation>il manque le code du magasin</translation>
    </message>
    <message>
        <source>it has no expiry date</source>
        <translation>il manque la date d’expiration</translation>
    </message>
    <message>
        <source>it has no date</source>
        <translation>il manque la date</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>field %1 on line %2 has text after its closing quote (a quote inside a quoted field is written twice)</source>
        <translation>le champ %1 de la ligne %2 a du texte après son guillemet fermant (un guillemet dans un champ entre guillemets s’écrit deux fois)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; save it from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>%1 n’est pas du texte UTF-8 ; enregistrez-le depuis le tableur en CSV UTF-8 et réessayez.</translation>
    </message>
    <message>
        <source>The header of %1: the quoted field that starts on line %2 never ends; its closing quote is missing.</source>
        <translation>L’en-tête de %1 : le champ entre guillemets qui commence à la ligne %2 ne finit jamais ; son guillemet fermant manque.</translation>
    </message>
    <message>
        <source>The header of %1: %2.</source>
        <translation>L’en-tête de %1 : %2.</translation>
    </message>
    <message>
        <source>The header of %1 names the column %2 twice.</source>
        <translation>L’en-tête de %1 nomme deux fois la colonne %2.</translation>
    </message>
    <message>
        <source>The header of %1 (line 1) needs the columns %2; it has: %3.</source>
        <translation>L’en-tête de %1 (ligne 1) demande les colonnes %2 ; il a : %3.</translation>
    </message>
    <message>
        <source>it has %1 fields where the header has %2</source>
        <translation>elle a %1 champs là où l’en-tête en a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>« %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 « %2 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is neither 0 nor 1</source>
        <translation>%1 « %2 » n’est ni 0 ni 1</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts on line %2 runs past %3 characters; its closing quote is probably missing.</source>
        <translation>%1 : le champ entre guillemets qui commence à la ligne %2 dépasse %3 caractères ; son guillemet fermant manque sans doute.</translation>
    </message>
    <message>
        <source>%1: a field on line %2 is longer than %3 characters, more than a %4 can hold.</source>
        <translation>%1 : un champ de la ligne %2 dépasse %3 caractères, plus que ne peut en contenir un enregistrement (%4).</translation>
    </message>
    <message>
        <source>%1 holds no header row.</source>
        <translation>%1 ne contient pas de ligne d’en-tête.</translation>
    </message>
    <message>
        <source>a quoted field starts here and never ends</source>
        <translation>un champ entre guillemets commence ici et ne finit jamais</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the reasons of one row</comment>
        <translation> ; </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The shared database no longer holds the program&apos;s tables: it was emptied or replaced while the program ran. Nothing was read or written (%1).</source>
        <translation>La base partagée ne contient plus les tables du programme : elle a été vidée ou remplacée pendant que le programme tournait. Rien n’a été lu ni écrit (%1).</translation>
    </message>
    <message>
        <source>The connection to the database server was lost, so the command failed; the server keeps all of a command&apos;s changes or none of them (%1).</source>
        <translation>La connexion au serveur de base a été perdue, la commande a donc échoué ; le serveur garde toutes les modifications d’une commande ou aucune (%1).</translation>
    </message>
    <message>
        <source>The database server refused the command (%1).</source>
        <translation>Le serveur de base a refusé la commande (%1).</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sans raison donnée</translation>
    </message>
    <message>
        <source>The file is not a database, or it is damaged (%1).</source>
        <translation>Le fichier n’est pas une base de données, ou il est endommagé (%1).</translation>
    </message>
    <message>
        <source>The database is locked by another program; close it and try again (%1).</source>
        <translation>La base est verrouillée par un autre programme ; fermez-le et réessayez (%1).</translation>
    </message>
    <message>
        <source>The database cannot be written: the file or its folder is read-only (%1).</source>
        <translation>La base ne peut pas être écrite : le fichier ou son dossier est en lecture seule (%1).</translation>
    </message>
    <message>
        <source>The database file, or the journal file kept beside it while writing, cannot be opened; check that the program&apos;s folder can be written (%1).</source>
        <translation>Le fichier de base, ou le journal tenu à côté pendant l’écriture, ne peut pas être ouvert ; vérifiez que le dossier du programme peut être écrit (%1).</translation>
    </message>
    <message>
        <source>The database file is damaged (%1).</source>
        <translation>Le fichier de base est endommagé (%1).</translation>
    </message>
    <message>
        <source>The database file could not be written or read; nothing was stored. Check that the file is not read-only and its disk is present, then try again (%1).</source>
        <translation>Le fichier de base n’a pas pu être écrit ou lu ; rien n’a été enregistré. Vérifiez que le fichier n’est pas en lecture seule et que son disque est présent, puis réessayez (%1).</translation>
    </message>
    <message>
        <source>The disk is full; nothing was written (%1).</source>
        <translation>Le disque est plein ; rien n’a été écrit (%1).</translation>
    </message>
    <message>
        <source>Unknown database error.</source>
        <translation>Erreur de base de données inconnue.</translation>
    </message>
    <message>
        <source>The database file %1 was not found. The program keeps its data in the folder %2. To start with an empty database, make one there with the provendo-initdb program beside this one:

provendo-initdb &quot;%1&quot;</source>
        <translation>Le fichier de base %1 est introuvable. Le programme garde ses données dans le dossier %2. Pour commencer avec une base vide, créez-en une là avec le programme provendo-initdb placé à côté de celui-ci :

provendo-initdb &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The program cannot reach PostgreSQL servers: Qt&apos;s PostgreSQL driver is not installed. Install the Debian package libqt6sql6-psql (sudo apt-get install libqt6sql6-psql) and try again.</source>
        <translation>Le programme ne peut pas joindre de serveur PostgreSQL : le pilote PostgreSQL de Qt n’est pas installé. Installez le paquet Debian libqt6sql6-psql (sudo apt-get install libqt6sql6-psql) et réessayez.</translation>
    </message>
    <message>
        <source>The database server %1 could not be reached or refused the connection (%2).</source>
        <translation>Le serveur de base %1 est injoignable ou a refusé la connexion (%2).</translation>
    </message>
    <message>
        <source>The shared database %1/%2 is not the one the program was working on: another database of the same name took its place while the program ran (it was dropped and made again, or it is another household&apos;s). Nothing was read or written there.</source>
        <translation>La base partagée %1/%2 n’est pas celle sur laquelle travaillait le programme : une autre base du même nom a pris sa place pendant que le programme tournait (elle a été supprimée et recréée, ou elle est celle d’un autre foyer). Rien n’y a été lu ni écrit.</translation>
    </message>
    <message>
        <source>The database file %1 is missing: it was deleted or moved while the program ran. Nothing was read or written; put the file back and try again.</source>
        <translation>Le fichier de base %1 est absent : il a été supprimé ou déplacé pendant que le programme tournait. Rien n’a été lu ni écrit ; remettez le fichier en place et réessayez.</translation>
    </message>
    <message>
        <source>The database %1 has no table %2; it is not a Provendo database.</source>
        <translation>La base %1 n’a pas de table %2 ; ce n’est pas une base Provendo.</translation>
    </message>
    <message>
        <source>The database %1 has no unique ID in table %2 (an identity primary key); the program cannot change its rows safely and does not open it.</source>
        <translation>La base %1 n’a pas d’identifiant unique dans la table %2 (une clé primaire d’identité) ; le programme ne peut pas modifier ses lignes sans risque et ne l’ouvre pas.</translation>
    </message>
    <message>
        <source>The shared database %1/%2 was made by an earlier version of the program and needs the indexes and sums this version reads; only the owner of its tables can add them. Open it once as that user (%3).</source>
        <translation>La base partagée %1/%2 a été créée par une version antérieure du programme et a besoin des index et des sommes que lit cette version ; seul le propriétaire de ses tables peut les ajouter. Ouvrez-la une fois sous cet utilisateur (%3).</translation>
    </message>
    <message>
        <source>The database server %1 runs PostgreSQL %2.%3; the program needs version 15 or later. Nothing was changed.</source>
        <translation>Le serveur de base %1 fait tourner PostgreSQL %2.%3 ; le programme demande la version 15 ou plus récente. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The database %1 has no column %2 in table %3; it is not a Provendo database.</source>
        <translation>La base %1 n’a pas de colonne %2 dans la table %3 ; ce n’est pas une base Provendo.</translation>
    </message>
    <message>
        <source>The database %1 keeps %2 in column %3 of table %4 (declared %5), where the program keeps %6; the program cannot work with it and does not open it.</source>
        <translation>La base %1 garde %2 dans la colonne %3 de la table %4 (déclarée %5), là où le programme garde %6 ; le programme ne peut pas travailler avec elle et ne l’ouvre pas.</translation>
    </message>
    <message>
        <source>without a type</source>
        <translation>sans type</translation>
    </message>
    <message>
        <source>The database %1 has no unique ID in table %2 (ID INTEGER PRIMARY KEY); the program cannot change its rows safely and does not open it.</source>
        <translation>La base %1 n’a pas d’identifiant unique dans la table %2 (ID INTEGER PRIMARY KEY) ; le programme ne peut pas modifier ses lignes sans risque et ne l’ouvre pas.</translation>
    </message>
    <message>
        <source>The database driver gives no access to its engine.</source>
        <translation>Le pilote de base ne donne pas accès à son moteur.</translation>
    </message>
</context>
<context>
    <name>DueWindow</name>
    <message>
        <source>no longer bought</source>
        <translation>plus acheté</translation>
    </message>
    <message>
        <source>too irregular to tell</source>
        <translation>trop irrégulier pour le dire</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Every (days)</source>
        <translation>Tous les (jours)</translation>
    </message>
    <message>
        <source>Last Bought</source>
        <translation>Dernier achat</translation>
    </message>
    <message>
        <source>Days Over</source>
        <translation>Jours de retard</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>What&apos;s Due</source>
        <translation>À acheter</translation>
    </message>
    <message>
        <source>Due &amp;as of:</source>
        <translation>&amp;Date de référence :</translation>
    </message>
    <message>
        <source>Reading the purchase history...</source>
        <translation>Lecture de l’historique des achats...</translation>
    </message>
    <message>
        <source>Shopping &amp;for</source>
        <translation>Courses &amp;pour</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Listed apart, not ticked:</source>
        <translation>Listés à part, non cochés :</translation>
    </message>
    <message>
        <source>Start a &amp;new list first</source>
        <translation>Commencer une &amp;nouvelle liste d’abord</translation>
    </message>
    <message>
        <source>Add to Provendo List</source>
        <translation>Ajouter à la liste Provendo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>days (until about %1)</source>
        <translation>jours (jusqu’au %1 environ)</translation>
    </message>
    <message>
        <source>No item was bought on three different days before %1.</source>
        <translation>Aucun article n’a été acheté trois jours différents avant le %1.</translation>
    </message>
    <message>
        <source>%1 of %2 items due on %3, %4 listed apart.</source>
        <translation>%1 articles sur %2 à acheter le %3, %4 listés à part.</translation>
    </message>
    <message>
        <source>%1 of %2 items due before %3, %4 listed apart.</source>
        <translation>%1 articles sur %2 à acheter avant le %3, %4 listés à part.</translation>
    </message>
    <message>
        <source> Left out: 1 purchase whose date cannot be read.</source>
        <translation> Omis : 1 achat dont la date est illisible.</translation>
    </message>
    <message>
        <source> Left out: %1 purchases whose dates cannot be read.</source>
        <translation> Omis : %1 achats dont la date est illisible.</translation>
    </message>
    <message>
        <source>Ticked: %1, total %2</source>
        <translation>Cochés : %1, total %2</translation>
    </message>
    <message>
        <source>No row is ticked.</source>
        <translation>Aucune ligne n’est cochée.</translation>
    </message>
    <message>
        <source>The list in Provendo.txt is complete (its total is written), so a new list is started first.</source>
        <translation>La liste de Provendo.txt est terminée (son total est écrit), une nouvelle liste est donc commencée d’abord.</translation>
    </message>
</context>
<context>
    <name>ExpenseQueries</name>
    <message>
        <source>Total Cost of all items in the database: %1</source>
        <translation>Coût total de tous les articles de la base : %1</translation>
    </message>
    <message>
        <source>Total Cost of Item (%1) -&gt; %2</source>
        <translation>Coût total de l’article (%1) -&gt; %2</translation>
    </message>
    <message>
        <source>Average cost per trip to the provendo store: %1</source>
        <translation>Coût moyen par passage au magasin : %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>

[The rest of this help text was cut: it holds %1 characters, too many to show; the first %2 are shown above.]</source>
        <translation>

[La suite de ce texte d’aide a été coupée : il contient %1 caractères, trop pour être affichés ; les %2 premiers sont affichés ci-dessus.]</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>%1 holds no %2 to import.</source>
        <translation>%1 ne contient aucun %2 à importer.</translation>
    </message>
    <message>
        <source>%1: 1 %2 will be stored.</source>
        <translation>%1 : 1 %2 sera enregistré.</translation>
    </message>
    <message>
        <source>%1: %2 %3 will be stored.</source>
        <translation>%1 : %2 %3 seront enregistrés.</translation>
    </message>
    <message>
        <source>Rows that can be stored (line in the file on the left):</source>
        <translation>Lignes qui peuvent être enregistrées (ligne du fichier à gauche) :</translation>
    </message>
    <message>
        <source>The first rows as they will be stored (line in the file on the left):</source>
        <translation>Les premières lignes telles qu’elles seront enregistrées (ligne du fichier à gauche) :</translation>
    </message>
    <message>
        <source>Rows that cannot be stored:</source>
        <translation>Lignes qui ne peuvent pas être enregistrées :</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>achat</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>achats</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>bons</translation>
    </message>
    <message>
        <source> - Import %1</source>
        <translation> - Importer des %1</translation>
    </message>
    <message>
        <source>%1: %2 of the rows cannot be stored (listed below), so nothing will be imported. Correct them in the file and import it again.</source>
        <translation>%1 : %2 des lignes ne peuvent pas être enregistrées (listées ci-dessous), rien ne sera donc importé. Corrigez-les dans le fichier et importez-le de nouveau.</translation>
    </message>
    <message>
        <source>Columns that are not imported: </source>
        <translation>Colonnes qui ne sont pas importées : </translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Provendo List Instructions</source>
        <translation>Provendo List – Instructions</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Provendo List Version 2.0</source>
        <translation>Provendo List version 2.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Enregistrements</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>&amp;Requêtes</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>Enter Receipt from &amp;Image...</source>
        <translation>Lire un ticket depuis une &amp;image...</translation>
    </message>
    <message>
        <source>&amp;Print Coupon List</source>
        <translation>Imprimer la liste des &amp;bons</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>&amp;Configuration de l’impression...</translation>
    </message>
    <message>
        <source>Export to &amp;CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>I&amp;mport Purchases from CSV...</source>
        <translation>Importer des &amp;achats depuis un CSV...</translation>
    </message>
    <message>
        <source>Import C&amp;oupons from CSV...</source>
        <translation>Importer des b&amp;ons depuis un CSV...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Refresh Records</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <translation>&amp;Supprimer l’enregistrement</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Annuler la suppressio&amp;n</translation>
    </message>
    <message>
        <source>&amp;Change Date</source>
        <translation>Changer la &amp;date</translation>
    </message>
    <message>
        <source>Change Item &amp;Name</source>
        <translation>Renommer l’ar&amp;ticle</translation>
    </message>
    <message>
        <source>Delete &amp;Expired Coupons</source>
        <translation>Supprimer les bons &amp;expirés</translation>
    </message>
    <message>
        <source>&amp;Average Expense</source>
        <translation>Dépense &amp;moyenne</translation>
    </message>
    <message>
        <source>Total Cost (&amp;Item)</source>
        <translation>Coût total (&amp;article)</translation>
    </message>
    <message>
        <source>&amp;Total Expense</source>
        <translation>Dépense &amp;totale</translation>
    </message>
    <message>
        <source>Price &amp;History...</source>
        <translation>&amp;Historique des prix...</translation>
    </message>
    <message>
        <source>Spending by &amp;Month...</source>
        <translation>Dépenses par m&amp;ois...</translation>
    </message>
    <message>
        <source>What&apos;s &amp;Due...</source>
        <translation>À a&amp;cheter...</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>Im&amp;primer la liste</translation>
    </message>
    <message>
        <source>&amp;Program Instructions</source>
        <translation>Instructions du &amp;programme</translation>
    </message>
    <message>
        <source>&amp;About Provendo List...</source>
        <translation>À pr&amp;opos de Provendo List...</translation>
    </message>
    <message>
        <source> - Shared database </source>
        <translation> - Base partagée </translation>
    </message>
    <message>
        <source>Provendo Items</source>
        <translation>Achats Provendo</translation>
    </message>
    <message>
        <source>Make Provendo List</source>
        <translation>Faire la liste</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Bons</translation>
    </message>
    <message>
        <source>Use S&amp;hared Database...</source>
        <translation>Utiliser une base &amp;partagée...</translation>
    </message>
    <message>
        <source>Use Database &amp;File...</source>
        <translation>Utiliser un &amp;fichier de base...</translation>
    </message>
    <message>
        <source>Cop&amp;y Database File to Server...</source>
        <translation>Copier le fichier vers le &amp;serveur...</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>Show &amp;List on Phone...</source>
        <translation>Afficher la liste sur le &amp;téléphone...</translation>
    </message>
    <message>
        <source>The backup was restored, but the database could not be opened again.</source>
        <translation>La sauvegarde a été restaurée, mais la base n’a pas pu être rouverte.</translation>
    </message>
    <message>
        <source>Reading the lists...</source>
        <translation>Lecture des listes...</translation>
    </message>
    <message>
        <source>%1

What Undo Delete could put back belonged to the database that was there, and was dropped. Use the database now there as the shared database (an empty one gets the program&apos;s tables), or go back to the database file?</source>
        <translation>%1

Ce qu’« Annuler la suppression » pouvait remettre appartenait à la base qui était là, et a été abandonné. Utiliser la base qui s’y trouve maintenant comme base partagée (une base vide reçoit les tables du programme), ou revenir au fichier de base ?</translation>
    </message>
    <message>
        <source>&amp;Use This Database</source>
        <translation>&amp;Utiliser cette base</translation>
    </message>
    <message>
        <source>Use Database &amp;File</source>
        <translation>Utiliser le &amp;fichier</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Provendo List%1

Data folder: %2
Database: %3

To work on the data of another folder, start the program with provendo --folder FOLDER.</source>
        <translation>Provendo List%1

Dossier des données : %2
Base : %3

Pour travailler sur les données d’un autre dossier, lancez le programme avec provendo --folder DOSSIER.</translation>
    </message>
</context>
<context>
    <name>PagedPrinting</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <source>The list has no items yet.</source>
        <translation>La liste n’a pas encore d’articles.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Still to buy</source>
        <translation>Reste à acheter</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>each</source>
        <translation>l’unité</translation>
    </message>
    <message>
        <source>/lb</source>
        <translation>/lb</translation>
    </message>
    <message>
        <source>The list is no longer shown on this address.</source>
        <translation>La liste n’est plus affichée à cette adresse.</translation>
    </message>
    <message>
        <source>The program cannot be reached.</source>
        <translation>Le programme est injoignable.</translation>
    </message>
    <message>
        <source>The list changed; it is shown as it is now.</source>
        <translation>La liste a changé ; elle est affichée telle qu’elle est maintenant.</translation>
    </message>
    <message>
        <source>The tick did not reach the program.</source>
        <translation>La coche n’est pas parvenue au programme.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation, as the page&apos;s lang attribute gives it</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>PhoneWindow</name>
    <message>
        <source>The address is the one set in the program&apos;s settings (Phone/address).</source>
        <translation>L’adresse est celle fixée dans les réglages du programme (Phone/address).</translation>
    </message>
    <message>
        <source>Network: %1 (%2), the home network. Phones on other networks cannot open the list.</source>
        <translation>Réseau : %1 (%2), le réseau de la maison. Les téléphones d’autres réseaux ne peuvent pas ouvrir la liste.</translation>
    </message>
    <message>
        <source>This computer is on no home network (no private network address was found), so only this computer itself can open the list.</source>
        <translation>Cet ordinateur n’est sur aucun réseau de la maison (aucune adresse de réseau privé trouvée) : seul cet ordinateur peut ouvrir la liste.</translation>
    </message>
    <message>
        <source>Show List on Phone</source>
        <translation>Afficher la liste sur le téléphone</translation>
    </message>
    <message>
        <source>Scan this code with the phone&apos;s camera, or open the address below in its browser.</source>
        <translation>Scannez ce code avec l’appareil photo du téléphone, ou ouvrez l’adresse ci-dessous dans son navigateur.</translation>
    </message>
    <message>
        <source>The shopping list is shown to phones on this network while this window is open. Ticks made on a phone are shown on &quot;Make Provendo List&quot;. Closing this window stops showing the list.</source>
        <translation>La liste de courses est montrée aux téléphones de ce réseau tant que cette fenêtre est ouverte. Les lignes cochées sur un téléphone apparaissent dans &quot;Faire la liste&quot;. Fermer cette fenêtre arrête de montrer la liste.</translation>
    </message>
    <message>
        <source>The list cannot be shown on the phone: the program cannot listen on %1.
%2</source>
        <translation>La liste ne peut pas être montrée sur le téléphone : le programme ne peut pas écouter sur %1.
%2</translation>
    </message>
</context>
<context>
    <name>PriceHistoryWindow</name>
    <message>
        <source>no brand</source>
        <translation>sans marque</translation>
    </message>
    <message>
        <source> per lb</source>
        <translation> la livre</translation>
    </message>
    <message>
        <source>%1: %2 on %3 (%4)</source>
        <translation>%1 : %2 le %3 (%4)</translation>
    </message>
    <message>
        <source>Price History - </source>
        <translation>Historique des prix - </translation>
    </message>
    <message>
        <source>Price paid for </source>
        <translation>Prix payé pour </translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Date d’achat</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>per pound</source>
        <translation>à la livre</translation>
    </message>
    <message>
        <source>%1
%2
Quantity: %3
Price: %4</source>
        <translation>%1
%2
Quantité : %3
Prix : %4</translation>
    </message>
    <message>
        <source>No purchase of %1 with a price and a date is on file.</source>
        <translation>Aucun achat de %1 avec un prix et une date n’est enregistré.</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Le plus bas</translation>
    </message>
    <message>
        <source>Average: %1 over %2</source>
        <translation>Moyenne : %1 sur %2</translation>
    </message>
    <message>
        <source>1 purchase</source>
        <translation>1 achat</translation>
    </message>
    <message>
        <source>%1 purchases</source>
        <translation>%1 achats</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Le dernier</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>no reason given</source>
        <translation>sans raison donnée</translation>
    </message>
    <message>
        <source>the printer is stopped (%1): the job waits in its queue and will print when the printer is started</source>
        <translation>l’imprimante est arrêtée (%1) : la tâche attend dans sa file et sera imprimée quand l’imprimante sera démarrée</translation>
    </message>
    <message>
        <source>the print server holds the job (%1): it waits in the queue and will print once it is released</source>
        <translation>le serveur d’impression retient la tâche (%1) : elle attend dans la file et sera imprimée dès qu’elle sera libérée</translation>
    </message>
</context>
<context>
    <name>PrintPrompts</name>
    <message>
        <source>Make sure that your printer is ready.</source>
        <translation>Vérifiez que votre imprimante est prête.</translation>
    </message>
    <message>
        <source>No printer is set up on this system, so the pages were saved as a PDF file:
%1</source>
        <translation>Aucune imprimante n’est configurée sur ce système, les pages ont donc été enregistrées en PDF :
%1</translation>
    </message>
    <message>
        <source>The list was sent to the printer %1.</source>
        <translation>La liste a été envoyée à l’imprimante %1.</translation>
    </message>
    <message>
        <source>The list was sent to the printer %1, but %2.</source>
        <translation>La liste a été envoyée à l’imprimante %1, mais %2.</translation>
    </message>
</context>
<context>
    <name>PrintSetup</name>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l’impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is installed on this system, so there is no printer to set up.
Print List and Print Coupon List save their pages as a PDF file instead.</source>
        <translation>Aucune imprimante n’est installée sur ce système ; il n’y a donc pas d’imprimante à configurer.
Imprimer la liste et Imprimer la liste des bons enregistrent leurs pages dans un fichier PDF à la place.</translation>
    </message>
</context>
<context>
    <name>Purchase</name>
    <message>
        <source>it has no date</source>
        <translation>il manque la date</translation>
    </message>
    <message>
        <source>it has no item</source>
        <translation>il manque l’article</translation>
    </message>
    <message>
        <source>it has no quantity</source>
        <translation>il manque la quantité</translation>
    </message>
    <message>
        <source>it has no price</source>
        <translation>il manque le prix</translation>
    </message>
    <message>
        <source>it has no line total</source>
        <translation>il manque le total de la ligne</translation>
    </message>
    <message>
        <source>the quantity &quot;%1&quot; is not a number</source>
        <translation>la quantité « %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>the price &quot;%1&quot; is not a number</source>
        <translation>le prix « %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>the line total &quot;%1&quot; is not a number</source>
        <translation>le total de la ligne « %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not a real date</source>
        <translation>la date « %1 » n’est pas une vraie date</translation>
    </message>
</context>
<context>
    <name>PurchaseStore</name>
    <message>
        <source>Row %1 cannot be stored: %2. Nothing was stored.</source>
        <translation>La ligne %1 ne peut pas être enregistrée : %2. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Storing the purchases...</source>
        <translation>Enregistrement des achats...</translation>
    </message>
</context>
<context>
    <name>PurchasesPage</name>
    <message>
        <source>Purchase Date</source>
        <translation>Date d’achat</translation>
    </message>
    <message>
        <source>List total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Six pack, dozen, half case, case</source>
        <translation>Pack, douzaine, caisses</translation>
    </message>
    <message>
        <source>  [6]</source>
        <translation>  [6]</translation>
    </message>
    <message>
        <source> [12]</source>
        <translation> [12]</translation>
    </message>
    <message>
        <source> [24]</source>
        <translation> [24]</translation>
    </message>
    <message>
        <source>Purchase Dates</source>
        <translation>Dates d’achat</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Brand or Type:</source>
        <translation>Marque ou type :</translation>
    </message>
    <message>
        <source>Price Per Pound</source>
        <translation>Prix à la livre</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Prix total</translation>
    </message>
    <message>
        <source>&amp;Update Record</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>&amp;Enter Receipt Information</source>
        <translation>&amp;Saisir un ticket</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Finished Entering</source>
        <translation>Fin de la saisie</translation>
    </message>
    <message>
        <source> The record was not saved.</source>
        <translation> L’enregistrement n’a pas été sauvegardé.</translation>
    </message>
    <message>
        <source>Adds %1 to the item name (%2)</source>
        <translation>Ajoute %1 au nom de l’article (%2)</translation>
    </message>
    <message>
        <source>The line being entered could not be dropped.</source>
        <translation>La ligne en cours de saisie n’a pas pu être abandonnée.</translation>
    </message>
    <message>
        <source>The purchase of %1 on %2 was put back.</source>
        <translation>L’achat de %1 du %2 a été remis.</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>l’achat</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>les achats</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a purchase date. Choose All or a date from the Purchase Dates list.</source>
        <translation>« %1 » n’est pas une date d’achat. Choisissez Tous ou une date de la liste Dates d’achat.</translation>
    </message>
    <message>
        <source>No purchase of &quot;%1&quot; is stored any more, so nothing was renamed. Another program may have renamed or deleted those purchases</source>
        <translation>Aucun achat de « %1 » n’est plus enregistré, rien n’a donc été renommé. Un autre programme a peut-être renommé ou supprimé ces achats</translation>
    </message>
</context>
<context>
    <name>QtLinePrinter</name>
    <message>
        <source>The printer &quot;%1&quot;</source>
        <translation>L’imprimante « %1 »</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>L’imprimante</translation>
    </message>
    <message>
        <source>The PDF file %1</source>
        <translation>Le fichier PDF %1</translation>
    </message>
    <message>
        <source>No printer is installed on this system.</source>
        <translation>Aucune imprimante n’est installée sur ce système.</translation>
    </message>
    <message>
        <source>%1: the document has already been ended.</source>
        <translation>%1 : le document est déjà terminé.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>%1 could not be written completely. The disk may be full.</source>
        <translation>%1 : l’écriture n’a pas pu aller jusqu’au bout. Le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>%1 could not start a new page.</source>
        <translation>%1 n’a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>%1 could not finish the document.</source>
        <translation>%1 n’a pas pu terminer le document.</translation>
    </message>
    <message>
        <source>%1 refused the job, so nothing was printed: %2</source>
        <translation>%1 a refusé la tâche, rien n’a donc été imprimé : %2</translation>
    </message>
</context>
<context>
    <name>ReceiptImport</name>
    <message>
        <source>A receipt is being read. Wait until it has been read, or cancel it, before entering another one.</source>
        <translation>Un ticket est en cours de lecture. Attendez la fin de la lecture, ou annulez-la, avant d’en saisir un autre.</translation>
    </message>
    <message>
        <source>Finish the receipt being entered on the page first (Finished Entering), then enter a receipt from an image.</source>
        <translation>Terminez d’abord le ticket en cours de saisie sur la page (« Fin de la saisie »), puis saisissez un ticket depuis une image.</translation>
    </message>
    <message>
        <source>Enter Receipt from Image</source>
        <translation>Lire un ticket depuis une image</translation>
    </message>
    <message>
        <source>Receipt images and scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;All files (*)</source>
        <translation>Images et scans de tickets (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lecture de %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Arrêt ...</translation>
    </message>
    <message>
        <source>The image could not be read: %1</source>
        <translation>L’image n’a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>The receipt could not be read.</source>
        <translation>Le ticket n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>ReceiptReader</name>
    <message>
        <source>%1 cannot be read as a receipt: %2</source>
        <translation>%1 ne peut pas être lu comme un ticket : %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>it is a folder, not an image file.</source>
        <translation>c’est un dossier, pas un fichier image.</translation>
    </message>
    <message>
        <source>it is not a plain file.</source>
        <translation>ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 megapixels a receipt is read at. Scale it down and try again.</source>
        <translation>l’image fait %1 × %2 pixels, plus que les %3 mégapixels auxquels un ticket est lu. Réduisez-la et réessayez.</translation>
    </message>
    <message>
        <source>the PDF file is damaged or cut short.</source>
        <translation>le fichier PDF est endommagé ou tronqué.</translation>
    </message>
    <message>
        <source>the PDF file is locked with a password.</source>
        <translation>le fichier PDF est verrouillé par un mot de passe.</translation>
    </message>
    <message>
        <source>it has no page.</source>
        <translation>il n’a aucune page.</translation>
    </message>
    <message>
        <source>its page is empty.</source>
        <translation>sa page est vide.</translation>
    </message>
    <message>
        <source>its page could not be drawn within %1 seconds; it holds far more drawing than a scan. Save the receipt as an image (PNG or JPEG) and try again.</source>
        <translation>sa page n’a pas pu être dessinée en %1 secondes ; elle contient bien plus de dessin qu’un scan. Enregistrez le ticket comme image (PNG ou JPEG) et réessayez.</translation>
    </message>
    <message>
        <source>its page could not be drawn.</source>
        <translation>sa page n’a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>the image is damaged or cut short (no TIFF header).</source>
        <translation>l’image est endommagée ou tronquée (pas d’en-tête TIFF).</translation>
    </message>
    <message>
        <source>the image is damaged or cut short.</source>
        <translation>l’image est endommagée ou tronquée.</translation>
    </message>
    <message>
        <source>The English OCR model (eng.traineddata) is not installed, so receipts cannot be read. Install the Debian package tesseract-ocr-eng (sudo apt-get install tesseract-ocr-eng) and try again.</source>
        <translation>Le modèle OCR anglais (eng.traineddata) n’est pas installé ; les tickets ne peuvent donc pas être lus. Installez le paquet Debian tesseract-ocr-eng (sudo apt-get install tesseract-ocr-eng) et réessayez.</translation>
    </message>
    <message>
        <source>it is not an image file (PNG, JPEG or TIFF) or a PDF.</source>
        <translation>ce n’est ni un fichier image (PNG, JPEG ou TIFF) ni un PDF.</translation>
    </message>
    <message>
        <source>the image is damaged or cut short (%1).</source>
        <translation>l’image est endommagée ou tronquée (%1).</translation>
    </message>
    <message>
        <source>The English OCR model in %1 could not be loaded; reinstall the Debian package tesseract-ocr-eng.</source>
        <translation>Le modèle OCR anglais dans %1 n’a pas pu être chargé ; réinstallez le paquet Debian tesseract-ocr-eng.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the image.</source>
        <translation>Il n’y a pas assez de mémoire pour lire l’image.</translation>
    </message>
    <message>
        <source>The OCR engine could not read the image.</source>
        <translation>Le moteur OCR n’a pas pu lire l’image.</translation>
    </message>
</context>
<context>
    <name>ReceiptReview</name>
    <message>
        <source>(no image)</source>
        <translation>(pas d’image)</translation>
    </message>
    <message>
        <source>No date was read from the receipt: today&apos;s date is filled in. Check it.</source>
        <translation>Aucune date n’a été lue sur le ticket : celle du jour est indiquée. Vérifiez-la.</translation>
    </message>
    <message>
        <source>The receipt&apos;s date reads either day first or month first: check it.</source>
        <translation>La date du ticket se lit jour d’abord ou mois d’abord : vérifiez-la.</translation>
    </message>
    <message>
        <source>The receipt&apos;s figures disagree on its total (%1 or %2): check it.</source>
        <translation>Les chiffres du ticket ne s’accordent pas sur son total (%1 ou %2) : vérifiez-le.</translation>
    </message>
    <message>
        <source>The image was read twice (faint print darkened, small print enlarged): the second reading is shown, its figures agree better.</source>
        <translation>L’image a été lue deux fois (impression pâle foncée, petite impression agrandie) : la seconde lecture est montrée, ses chiffres s’accordent mieux.</translation>
    </message>
    <message>
        <source>The image was read twice (faint print darkened, small print enlarged): the first reading is shown, its figures agree better.</source>
        <translation>L’image a été lue deux fois (impression pâle foncée, petite impression agrandie) : la première lecture est montrée, ses chiffres s’accordent mieux.</translation>
    </message>
    <message>
        <source>No item lines were read from this image. Add the rows by hand, or Cancel.</source>
        <translation>Aucune ligne d’article n’a été lue sur cette image. Ajoutez les lignes à la main, ou Annuler.</translation>
    </message>
    <message>
        <source>The marked rows were hard to read: check them against the receipt.</source>
        <translation>Les lignes marquées étaient difficiles à lire : vérifiez-les sur le ticket.</translation>
    </message>
    <message>
        <source>Receipt from Image - %1</source>
        <translation>Ticket depuis une image - %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Per Pound</source>
        <translation>À la livre</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de la ligne</translation>
    </message>
    <message>
        <source>Read As</source>
        <translation>Lu comme</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Ajouter une ligne</translation>
    </message>
    <message>
        <source>&amp;Remove Row</source>
        <translation>&amp;Retirer la ligne</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> (price %1, less %2 discount)</source>
        <translation> (prix %1, moins %2 de remise)</translation>
    </message>
    <message>
        <source>The reader was not sure of this line.</source>
        <translation>Le lecteur n’était pas sûr de cette ligne.</translation>
    </message>
    <message>
        <source>Close the review and throw away the changes made to its rows? Nothing of this receipt is stored.</source>
        <translation>Fermer la vérification et abandonner les modifications de ses lignes ? Rien de ce ticket n’est enregistré.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Ligne %1 : %2.</translation>
    </message>
    <message>
        <source>There are no rows to store.</source>
        <translation>Il n’y a aucune ligne à enregistrer.</translation>
    </message>
    <message>
        <source>Receipt subtotal</source>
        <translation>Sous-total du ticket</translation>
    </message>
    <message>
        <source>Receipt total</source>
        <translation>Total du ticket</translation>
    </message>
    <message>
        <source>Sum of the lines: %1</source>
        <translation>Somme des lignes : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Receipt total: not read</source>
        <translation>Total du ticket : non lu</translation>
    </message>
    <message>
        <source> (total %1%2, unsure)</source>
        <translation> (total %1%2, incertain)</translation>
    </message>
    <message>
        <source>The receipt was not stored.</source>
        <translation>Le ticket n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>The receipt was stored, but the names learned from it could not be saved.</source>
        <translation>Le ticket a été enregistré, mais les noms appris n’ont pas pu être sauvegardés.</translation>
    </message>
</context>
<context>
    <name>RecordDeletion</name>
    <message>
        <source>The %1 could not be deleted.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>The %1 was deleted, but the %2 could not be read again.</source>
        <translation>La suppression est faite, mais impossible de relire %2.</translation>
    </message>
    <message>
        <source>The %1 could not be put back.</source>
        <translation>Impossible de remettre %1.</translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
    <message>
        <source>First record</source>
        <translation>Premier enregistrement</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Dernier enregistrement</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <source>nothing was deleted</source>
        <translation>rien n’a été supprimé</translation>
    </message>
    <message>
        <source>The %1 shown was changed or deleted by another program after it was shown here, so %2. Records &gt; Refresh Records shows what is stored now.</source>
        <translation>Un autre programme a modifié ou supprimé %1 affiché ici après son affichage ; %2. Enregistrements &gt; Actualiser montre ce qui est enregistré maintenant.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be stored in the field %2: %3.</source>
        <translation>Le texte « %1 » ne peut pas être enregistré dans le champ %2 : %3.</translation>
    </message>
    <message>
        <source>it needs a number</source>
        <translation>il demande un nombre</translation>
    </message>
    <message>
        <source>it needs a real date</source>
        <translation>il demande une vraie date</translation>
    </message>
    <message>
        <source>it needs 0 or 1</source>
        <translation>il demande 0 ou 1</translation>
    </message>
    <message>
        <source>it needs a whole number</source>
        <translation>il demande un nombre entier</translation>
    </message>
    <message>
        <source>it was not overwritten and nothing was stored</source>
        <translation>il n’a pas été écrasé et rien n’a été enregistré</translation>
    </message>
</context>
<context>
    <name>RecordsCommands</name>
    <message>
        <source>; the lists are read again to show them as they are now.</source>
        <translation> ; les listes sont relues pour les montrer telles qu’elles sont.</translation>
    </message>
    <message>
        <source>Change all entries for %1 to:

Please enter the new date!</source>
        <translation>Changer toutes les entrées du %1 en :

Veuillez saisir la nouvelle date !</translation>
    </message>
    <message>
        <source>
Type it as %1, for example %2.</source>
        <translation>
Saisissez-la sous la forme %1, par exemple %2.</translation>
    </message>
    <message>
        <source>Changing the date...</source>
        <translation>Changement de la date...</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été changé.</translation>
    </message>
    <message>
        <source>No purchase is dated %1 any more, so nothing was changed. Another program may have changed or deleted those purchases</source>
        <translation>Plus aucun achat n’est daté du %1, rien n’a donc été changé. Un autre programme a peut-être modifié ou supprimé ces achats</translation>
    </message>
    <message>
        <source>All entries for %1 have been changed to -&gt; %2</source>
        <translation>Toutes les entrées du %1 ont été changées en -&gt; %2</translation>
    </message>
    <message>
        <source>You must first select the item that you want to change!</source>
        <translation>Choisissez d’abord l’article à modifier !</translation>
    </message>
    <message>
        <source>Please enter the new Item name for: %1</source>
        <translation>Veuillez saisir le nouveau nom de l’article : %1</translation>
    </message>
    <message>
        <source>Renaming the item...</source>
        <translation>Renommage de l’article...</translation>
    </message>
    <message>
        <source>The item could not be renamed.</source>
        <translation>L’article n’a pas pu être renommé.</translation>
    </message>
    <message>
        <source>Reading the lists...</source>
        <translation>Lecture des listes...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a purchase date. Choose the date whose entries are to change in the Purchase Dates list, then try again.</source>
        <translation>« %1 » n’est pas une date d’achat. Choisissez dans la liste Dates d’achat la date dont les entrées doivent changer, puis réessayez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Enter the new date as month/day/year, for example %2. Nothing was changed.</source>
        <translation>« %1 » n’est pas une date. Saisissez la nouvelle date sous la forme mois/jour/année, par exemple %2. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Faite le</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Achats</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Bons</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>There are no backups in %1 yet.</source>
        <translation>Il n’y a encore aucune sauvegarde dans %1.</translation>
    </message>
    <message>
        <source>The backups in %1, newest first:</source>
        <translation>Les sauvegardes de %1, la plus récente d’abord :</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>The backup was not restored.</source>
        <translation>La sauvegarde n’a pas été restaurée.</translation>
    </message>
    <message>
        <source>The backup made %1 was restored.</source>
        <translation>La sauvegarde du %1 a été restaurée.</translation>
    </message>
    <message>
        <source>Restore the backup made %1? It holds %2 purchases and %3 coupons. Everything stored since then is replaced; the database as it is now is backed up first.</source>
        <translation>Restaurer la sauvegarde du %1 ? Elle contient %2 achats et %3 bons. Tout ce qui a été enregistré depuis est remplacé ; la base telle qu’elle est est d’abord sauvegardée.</translation>
    </message>
    <message>
        <source>Restore the backup without one of the database as it is now? What was stored since the backup is lost then.</source>
        <translation>Restaurer la sauvegarde sans sauvegarder la base telle qu’elle est ? Ce qui a été enregistré depuis la sauvegarde est alors perdu.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>une date</translation>
    </message>
    <message>
        <source>a yes/no flag</source>
        <translation>un indicateur oui/non</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>The file %1 exists already; it was left unchanged.</source>
        <translation>Le fichier %1 existe déjà ; il a été laissé intact.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>&quot;%1&quot; is not a database address; it takes the form postgresql://user@host:port/name.</source>
        <translation>« %1 » n’est pas une adresse de base ; elle a la forme postgresql://utilisateur@hôte:port/nom.</translation>
    </message>
    <message>
        <source>The database address must not hold a password: the program never keeps one. Give it in ~/.pgpass, or type it when the program asks.</source>
        <translation>L’adresse de base ne doit pas contenir de mot de passe : le programme n’en garde jamais. Donnez-le dans ~/.pgpass, ou tapez-le quand le programme le demande.</translation>
    </message>
    <message>
        <source>The database address has an option the program does not know: %1.</source>
        <translation>L’adresse de base a une option que le programme ne connaît pas : %1.</translation>
    </message>
    <message>
        <source>The sslmode %1 is not one of %2.</source>
        <translation>Le sslmode %1 n’est pas l’un de %2.</translation>
    </message>
    <message>
        <source>The database address names no database: postgresql://user@host:port/name.</source>
        <translation>L’adresse de base ne nomme aucune base : postgresql://utilisateur@hôte:port/nom.</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <source>The database driver gives no access to the server&apos;s connection.</source>
        <translation>Le pilote de base ne donne pas accès à la connexion du serveur.</translation>
    </message>
    <message>
        <source>The database driver gives no access to its engine.</source>
        <translation>Le pilote de base ne donne pas accès à son moteur.</translation>
    </message>
    <message>
        <source>The copy does not hold what was read, so it was not kept: read %1, copied %2.</source>
        <translation>La copie ne contient pas ce qui a été lu ; elle n’a donc pas été gardée : lu %1, copié %2.</translation>
    </message>
    <message>
        <source>%1 purchases (prices %2, line totals %3), %4 coupons (values %5), %6 help texts</source>
        <translation>%1 achats (prix %2, totaux des lignes %3), %4 bons (valeurs %5), %6 textes d’aide</translation>
    </message>
    <message>
        <source>The shared database holds purchases or coupons already (%1); the file is copied only into an empty one. Nothing was copied.</source>
        <translation>La base partagée contient déjà des achats ou des bons (%1) ; le fichier n’est copié que dans une base vide. Rien n’a été copié.</translation>
    </message>
</context>
<context>
    <name>SharedDatabase</name>
    <message>
        <source>Password for %1:</source>
        <translation>Mot de passe pour %1 :</translation>
    </message>
    <message>
        <source>The shared database cannot be used.</source>
        <translation>La base partagée ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 purchases, %2 coupons</source>
        <translation>%1 achats, %2 bons</translation>
    </message>
    <message>
        <source>There is no database file %1. The shared database on %2 holds %3; last purchase %4.

Copy the shared database to the file and use that?</source>
        <translation>Il n’y a pas de fichier de base %1. La base partagée sur %2 contient %3 ; dernier achat %4.

Copier la base partagée dans le fichier et utiliser celui-ci ?</translation>
    </message>
    <message>
        <source>The database file holds other data than the shared database:

The file %1: %2; last purchase %3; the file last changed %4.
The shared database on %5: %6; last purchase %7.

Use the file as it is, or copy the shared database to the file first (the file as it is now is kept as a backup)?</source>
        <translation>Le fichier de base contient d’autres données que la base partagée :

Le fichier %1 : %2 ; dernier achat %3 ; modifié le %4.
La base partagée sur %5 : %6 ; dernier achat %7.

Utiliser le fichier tel quel, ou d’abord copier la base partagée dans le fichier (le fichier tel qu’il est est gardé en sauvegarde) ?</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read (%2).

Copy the shared database to the file and use that?</source>
        <translation>Le fichier de base %1 ne peut pas être lu (%2).

Copier la base partagée dans le fichier et utiliser celui-ci ?</translation>
    </message>
    <message>
        <source>Use the &amp;File</source>
        <translation>Utiliser le &amp;fichier</translation>
    </message>
    <message>
        <source>&amp;Copy Shared Database to File...</source>
        <translation>&amp;Copier la base partagée dans le fichier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The shared database was copied to %1: %2.</source>
        <translation>La base partagée a été copiée dans %1 : %2.</translation>
    </message>
    <message>
        <source>The shared database was copied to %1: %2. The file as it was is kept as the backup %3.</source>
        <translation>La base partagée a été copiée dans %1 : %2. Le fichier tel qu’il était est gardé comme sauvegarde %3.</translation>
    </message>
    <message>
        <source>The shared database was not copied to the file.</source>
        <translation>La base partagée n’a pas été copiée dans le fichier.</translation>
    </message>
    <message>
        <source>Copy Database File to Server</source>
        <translation>Copier le fichier vers le serveur</translation>
    </message>
    <message>
        <source>The database file was not copied to the server.</source>
        <translation>Le fichier de base n’a pas été copié vers le serveur.</translation>
    </message>
    <message>
        <source>The database file was copied to %1: %2, the same as in the file. Use the shared database now?</source>
        <translation>Le fichier de base a été copié vers %1 : %2, comme dans le fichier. Utiliser la base partagée maintenant ?</translation>
    </message>
    <message>
        <source>The copy could not take the name %1: %2.</source>
        <translation>La copie n’a pas pu prendre le nom %1 : %2.</translation>
    </message>
</context>
<context>
    <name>SharedDatabaseDialog</name>
    <message>
        <source>Without TLS the purchases, and the password if the server asks for one, cross the network readable by anyone on it.</source>
        <translation>Sans TLS, les achats, et le mot de passe si le serveur en demande un, traversent le réseau lisibles par quiconque s’y trouve.</translation>
    </message>
    <message>
        <source>Use Shared Database</source>
        <translation>Utiliser une base partagée</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Used &amp;before:</source>
        <translation>Déjà &amp;utilisées :</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Utilisat&amp;eur :</translation>
    </message>
    <message>
        <source>&amp;TLS (sslmode):</source>
        <translation>&amp;TLS (sslmode) :</translation>
    </message>
</context>
<context>
    <name>ShoppingListFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than %3, the most a shopping list can hold; it was not read. Start a new list.</source>
        <translation>%1 fait %2 octets, plus que %3, le maximum d’une liste de courses ; elle n’a pas été lue. Commencez une nouvelle liste.</translation>
    </message>
    <message>
        <source>%1 would be %2 bytes, more than %3, the most a shopping list can hold; nothing was added to it. Start a new list.</source>
        <translation>%1 ferait %2 octets, plus que %3, le maximum d’une liste de courses ; rien n’y a été ajouté. Commencez une nouvelle liste.</translation>
    </message>
</context>
<context>
    <name>ShoppingPage</name>
    <message>
        <source>Items List</source>
        <translation>Liste des articles</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Start New List</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Price Per Pound --&gt;</source>
        <translation>Prix à la livre --&gt;</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Have Coupon    --&gt;</source>
        <translation>Bon en main   --&gt;</translation>
    </message>
    <message>
        <source>Save to Provendo List</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Query for Coupon</source>
        <translation>Chercher un bon</translation>
    </message>
    <message>
        <source>Total Per Item:</source>
        <translation>Total par article :</translation>
    </message>
    <message>
        <source>Total List Cost:</source>
        <translation>Total de la liste :</translation>
    </message>
    <message>
        <source>List Complete</source>
        <translation>Liste terminée</translation>
    </message>
    <message>
        <source>Bought %1 of %2: %3</source>
        <translation>Acheté %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Ticked off on the phone:</source>
        <translation>Cochés sur le téléphone :</translation>
    </message>
    <message>
        <source>Price &amp;History...</source>
        <translation>&amp;Historique des prix...</translation>
    </message>
    <message>
        <source>No price paid for %1 is on file.</source>
        <translation>Aucun prix payé pour %1 n’est enregistré.</translation>
    </message>
    <message>
        <source>Lowest price paid for %1: %2 on %3
Average price paid: %4 over %5</source>
        <translation>Prix le plus bas payé pour %1 : %2 le %3
Prix moyen payé : %4 sur %5</translation>
    </message>
    <message>
        <source>1 purchase</source>
        <translation>1 achat</translation>
    </message>
    <message>
        <source>%1 purchases</source>
        <translation>%1 achats</translation>
    </message>
    <message>
        <source>The new list could not be started.
%1</source>
        <translation>La nouvelle liste n’a pas pu être commencée.
%1</translation>
    </message>
    <message>
        <source>The total of the list in %1 cannot be read: line %2 holds no amount of money that can be added up. The list goes on from 0.00.</source>
        <translation>Le total de la liste de %1 ne peut pas être lu : la ligne %2 ne contient aucun montant additionnable. La liste reprend à 0.00.</translation>
    </message>
    <message>
        <source>The item was not added to the list.
%1</source>
        <translation>L’article n’a pas été ajouté à la liste.
%1</translation>
    </message>
    <message>
        <source>%1 is no longer in the purchase history, so it was not added to the list.</source>
        <translation>%1 n’est plus dans l’historique des achats, il n’a donc pas été ajouté à la liste.</translation>
    </message>
    <message>
        <source>%1 has been bought under a brand since, so it was not added to the list: choose its brand on Make Provendo List.</source>
        <translation>%1 a été acheté depuis sous une marque, il n’a donc pas été ajouté à la liste : choisissez sa marque dans « Faire la liste ».</translation>
    </message>
    <message>
        <source>The list could not be completed.
%1</source>
        <translation>La liste n’a pas pu être terminée.
%1</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a second copy started on the same database would not be stopped, and two copies adding to one shopping list make its total wrong.</source>
        <translation>une deuxième copie lancée sur la même base ne serait pas arrêtée, et deux copies qui complètent la même liste de courses en faussent le total.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimez %1</translation>
    </message>
    <message>
        <source>Remove the folder %1 (move what it holds elsewhere first)</source>
        <translation>Supprimez le dossier %1 (déplacez d’abord son contenu ailleurs)</translation>
    </message>
    <message>
        <source>Remove the link %1</source>
        <translation>Supprimez le lien %1</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is %2, not the program&apos;s lock file, so Provendo List runs without its lock: %3 %4 and start the program again.</source>
        <translation>%1 est %2, pas le fichier de verrou du programme ; Provendo List fonctionne donc sans verrou : %3 %4 et relancez le programme.</translation>
    </message>
    <message>
        <source>The lock %1 cannot be made (the folder is read-only or cannot be written), so Provendo List runs without it: %2</source>
        <translation>Le verrou %1 ne peut pas être créé (le dossier est en lecture seule ou ne peut pas être écrit) ; Provendo List fonctionne donc sans lui : %2</translation>
    </message>
    <message>
        <source>without a lock: a second copy may run</source>
        <translation>sans verrou : une deuxième copie peut tourner</translation>
    </message>
    <message>
        <source>Provendo List is already open on the database %1, which %2 in the folder %3 links to; its window was brought to the front.</source>
        <translation>Provendo List est déjà ouvert sur la base %1, vers laquelle pointe %2 dans le dossier %3 ; sa fenêtre a été mise au premier plan.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the database %1, which %2 in the folder %3 links to. Use the window that is open, or close it before starting the program again.</source>
        <translation>Provendo List est déjà ouvert sur la base %1, vers laquelle pointe %2 dans le dossier %3. Utilisez la fenêtre ouverte, ou fermez-la avant de relancer le programme.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1; its window was brought to the front.</source>
        <translation>Provendo List est déjà ouvert sur le dossier %1 ; sa fenêtre a été mise au premier plan.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1. Use the window that is open, or close it before starting the program again.</source>
        <translation>Provendo List est déjà ouvert sur le dossier %1. Utilisez la fenêtre ouverte, ou fermez-la avant de relancer le programme.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1, so the backup was not restored. Close its window first, then restore the backup again.</source>
        <translation>Provendo List est déjà ouvert sur le dossier %1 ; la sauvegarde n’a donc pas été restaurée. Fermez d’abord sa fenêtre, puis restaurez de nouveau la sauvegarde.</translation>
    </message>
</context>
<context>
    <name>SpendingWindow</name>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>Spending by Month</source>
        <translation>Dépenses par mois</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Année :</translation>
    </message>
    <message>
        <source>Reading the purchase history...</source>
        <translation>Lecture de l’historique des achats...</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Toutes les années</translation>
    </message>
    <message>
        <source>Every purchase has a date and a line total; none was left out.</source>
        <translation>Chaque achat a une date et un total de ligne ; aucun n’a été omis.</translation>
    </message>
    <message>
        <source>Left out: %1 without a date, %2 without a line total.</source>
        <translation>Omis : %1 sans date, %2 sans total de ligne.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Spending by year</source>
        <translation>Dépenses par année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Spending by month, %1</source>
        <translation>Dépenses par mois, %1</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Dépensé</translation>
    </message>
    <message>
        <source>Average per trip</source>
        <translation>Moyenne par passage</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Passages</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Provendo List 2.0</source>
        <translation>Provendo List 2.0</translation>
    </message>
    <message>
        <source>Plan it. Shop it. Save.</source>
        <translation>Prévoir. Acheter. Économiser.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Provendo List keeps a household&apos;s purchase history, builds shopping lists from it and keeps its store coupons.</source>
        <translation>Provendo List tient l’historique des achats d’un foyer, en tire des listes de courses et garde ses bons de réduction.</translation>
    </message>
    <message>
        <source>Keep the data (Provendo2.mdb, the lists, the backups) in &lt;dir&gt;. Without it: the program&apos;s own folder when it holds Provendo2.mdb, otherwise the user&apos;s data folder.</source>
        <translation>Garder les données (Provendo2.mdb, les listes, les sauvegardes) dans &lt;dossier&gt;. Sans cette option : le dossier du programme s’il contient Provendo2.mdb, sinon le dossier de données de l’utilisateur.</translation>
    </message>
    <message>
        <source>dir</source>
        <comment>the value of --folder</comment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Restore the backup &lt;file&gt; into the database, as File &gt; Restore Backup does, then start.</source>
        <translation>Restaurer la sauvegarde &lt;fichier&gt; dans la base, comme Fichier &gt; Restaurer une sauvegarde, puis démarrer.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value of --restore</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Use the shared database at &lt;url&gt; (postgresql://user@host:port/name) instead of the file; remembered for the next start.</source>
        <translation>Utiliser la base partagée à &lt;url&gt; (postgresql://utilisateur@hôte:port/nom) au lieu du fichier ; retenu pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>url</source>
        <comment>the value of --database</comment>
        <translation>url</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez « %1 --help ».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder demande un dossier.</translation>
    </message>
    <message>
        <source>--restore needs a backup file.</source>
        <translation>--restore demande un fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>--database needs an address postgresql://user@host:port/name.</source>
        <translation>--database demande une adresse postgresql://utilisateur@hôte:port/nom.</translation>
    </message>
    <message>
        <source>The shared database cannot be opened:

%1</source>
        <translation>La base partagée ne peut pas être ouverte :

%1</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Use Database &amp;File</source>
        <translation>Utiliser le &amp;fichier de base</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which does not exist (a dangling link). The program keeps its data in a folder: make the folder the link names, or name another folder with --folder.</source>
        <translation>%1 est un lien symbolique vers %2, qui n’existe pas (un lien brisé). Le programme garde ses données dans un dossier : créez le dossier que nomme le lien, ou nommez un autre dossier avec --folder.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. The program keeps its data in a folder: name a folder with --folder.</source>
        <translation>%1 est un fichier, pas un dossier. Le programme garde ses données dans un dossier : nommez un dossier avec --folder.</translation>
    </message>
    <message>
        <source>There is no database in the folder %1 yet. Make a new, empty one there?</source>
        <translation>Il n’y a pas encore de base dans le dossier %1. Y créer une nouvelle base vide ?</translation>
    </message>
    <message>
        <source>

On a second computer of the household, use the shared database on the server instead.</source>
        <translation>

Sur un deuxième ordinateur du foyer, utilisez plutôt la base partagée sur le serveur.</translation>
    </message>
    <message>
        <source>Make a &amp;New File</source>
        <translation>Créer un &amp;nouveau fichier</translation>
    </message>
    <message>
        <source>Use a &amp;shared database...</source>
        <translation>Utiliser une base &amp;partagée...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>Pas &amp;maintenant</translation>
    </message>
    <message>
        <source>The folder %1 could not be made; check that its parent folder can be written.</source>
        <translation>Le dossier %1 n’a pas pu être créé ; vérifiez que son dossier parent peut être écrit.</translation>
    </message>
    <message>
        <source>The new database could not be made.</source>
        <translation>La nouvelle base n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>The backup was not restored.</source>
        <translation>La sauvegarde n’a pas été restaurée.</translation>
    </message>
    <message>
        <source>There is no database in the folder %1 to restore it into.</source>
        <translation>Il n’y a pas de base dans le dossier %1 où la restaurer.</translation>
    </message>
    <message>
        <source>%1 is the database itself.</source>
        <translation>%1 est la base elle-même.</translation>
    </message>
    <message>
        <source>Restore the backup without one of the database as it is now? What was stored since the backup is lost then.</source>
        <translation>Restaurer la sauvegarde sans en faire une de la base telle qu’elle est maintenant ? Ce qui a été enregistré depuis la sauvegarde est alors perdu.</translation>
    </message>
    <message>
        <source>The backup %1 was restored.
</source>
        <translation>La sauvegarde %1 a été restaurée.
</translation>
    </message>
    <message>
        <source>%1

Restore a backup of the database? The newest backup that can be read is chosen; the database as it is now is backed up first.</source>
        <translation>%1

Restaurer une sauvegarde de la base ? La plus récente qui peut être lue est choisie ; la base telle qu’elle est maintenant est d’abord sauvegardée.</translation>
    </message>
</context>
<context>
    <name>TableCsv</name>
    <message>
        <source>Writing %1...</source>
        <translation>Écriture de %1...</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base n’est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>%1 is not a plain file but %2, so it was left as it is. Remove it or move it elsewhere, then try again.</source>
        <translation>%1 n’est pas un fichier ordinaire mais %2 ; il a donc été laissé tel quel. Supprimez-le ou déplacez-le ailleurs, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 is a hard link: it is one of %2 names of the same file, so it was left as it is. Remove it or move it elsewhere, then try again.</source>
        <translation>%1 est un lien physique : l’un des %2 noms du même fichier ; il a donc été laissé tel quel. Supprimez-le ou déplacez-le ailleurs, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>the disk is full. Make room on it and try again</source>
        <translation>le disque est plein. Libérez de la place et réessayez</translation>
    </message>
    <message>
        <source>the disk is full for this user (the disk quota is used up). Make room and try again</source>
        <translation>le disque est plein pour cet utilisateur (le quota est épuisé). Libérez de la place et réessayez</translation>
    </message>
    <message>
        <source>access is denied (the file or its folder is protected)</source>
        <translation>l’accès est refusé (le fichier ou son dossier est protégé)</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n’existe pas</translation>
    </message>
    <message>
        <source>a part of its folder&apos;s path is not a folder</source>
        <translation>une partie du chemin de son dossier n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a symbolic link, or its path has too many of them</source>
        <translation>c’est un lien symbolique, ou son chemin en contient trop</translation>
    </message>
    <message>
        <source>its name or path is too long</source>
        <translation>son nom ou son chemin est trop long</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>the file has grown too large</source>
        <translation>le fichier est devenu trop grand</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>le fichier est en cours d’utilisation</translation>
    </message>
    <message>
        <source>it is not a file on a disk</source>
        <translation>ce n’est pas un fichier sur un disque</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>it is %1, not a plain file.</source>
        <translation>c’est %1, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>(the part written could not be taken out again)</source>
        <translation>(la partie écrite n’a pas pu être retirée)</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n’est pas ouvert</translation>
    </message>
</context>
<context>
    <name>TypedDateEdit</name>
    <message>
        <source>There is no month %1</source>
        <translation>Il n’y a pas de mois %1</translation>
    </message>
    <message>
        <source>There is no day %1</source>
        <translation>Il n’y a pas de jour %1</translation>
    </message>
    <message>
        <source>The box takes the years %1 to %2, not %3</source>
        <translation>La case accepte les années %1 à %2, pas %3</translation>
    </message>
    <message>
        <source>%1 has no day %2</source>
        <translation>%1 n’a pas de jour %2</translation>
    </message>
    <message>
        <source>%1 %2 has no day %3</source>
        <translation>%1 %2 n’a pas de jour %3</translation>
    </message>
    <message>
        <source>%1; the box keeps %2.</source>
        <translation>%1 ; la case garde %2.</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>%1 User Guide</source>
        <translation>%1 – Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>The guide to every command of the program</source>
        <translation>Le guide de chaque commande du programme</translation>
    </message>
</context>
</TS>
