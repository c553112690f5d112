<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Items</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>The items bought on the purchase date chosen, or every item</source>
        <translation>Die am gewählten Datum gekauften Artikel, oder alle Artikel</translation>
    </message>
    <message>
        <source>The dates of the trips, newest last</source>
        <translation>Die Daten der Einkäufe, das neueste zuletzt</translation>
    </message>
    <message>
        <source>Add [6] to the item</source>
        <translation>[6] an den Artikel anfügen</translation>
    </message>
    <message>
        <source>Add [12] to the item</source>
        <translation>[12] an den Artikel anfügen</translation>
    </message>
    <message>
        <source>Add [24] to the item</source>
        <translation>[24] an den Artikel anfügen</translation>
    </message>
    <message>
        <source>Every item bought</source>
        <translation>Jeder gekaufte Artikel</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marken</translation>
    </message>
    <message>
        <source>The brands of the item chosen</source>
        <translation>Die Marken des gewählten Artikels</translation>
    </message>
    <message>
        <source>The stores with coupons</source>
        <translation>Die Läden mit Gutscheinen</translation>
    </message>
    <message>
        <source>Coupon items</source>
        <translation>Artikel mit Gutscheinen</translation>
    </message>
    <message>
        <source>The items with coupons at the store chosen</source>
        <translation>Die Artikel mit Gutscheinen im gewählten Laden</translation>
    </message>
    <message>
        <source>Step through the items</source>
        <translation>Durch die Artikel blättern</translation>
    </message>
    <message>
        <source>Steps from one item with coupons to the next</source>
        <translation>Geht von einem Artikel mit Gutscheinen zum nächsten</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The program has run out of memory and must close. Everything already stored is kept; anything typed but not yet stored is lost.</source>
        <translation>Dem Programm ist der Arbeitsspeicher ausgegangen; es muss schließen. Alles bereits Gespeicherte bleibt erhalten; was eingegeben, aber noch nicht gespeichert wurde, geht verloren.</translation>
    </message>
</context>
<context>
    <name>BackgroundBackup</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backing up the shared database...</source>
        <translation>Die gemeinsame Datenbank wird gesichert...</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the shared database was made: %1</source>
        <translation>Die heutige Sicherung der gemeinsamen Datenbank wurde erstellt: %1</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the shared database was cancelled; it is made at the next start.</source>
        <translation>Die heutige Sicherung der gemeinsamen Datenbank wurde abgebrochen; sie wird beim nächsten Start erstellt.</translation>
    </message>
    <message>
        <source>No backup of the database could be made: %1</source>
        <translation>Es konnte keine Sicherung der Datenbank erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>BackupPrompt</name>
    <message>
        <source>No backup of the database could be made:

%1

%2</source>
        <translation>Es konnte keine Sicherung der Datenbank erstellt werden:

%1

%2</translation>
    </message>
    <message>
        <source>Backing up the database...</source>
        <translation>Die Datenbank wird gesichert...</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Die Sicherung wird geprüft...</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Die Sicherung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Opening the database...</source>
        <translation>Die Datenbank wird geöffnet...</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>sie wurde abgebrochen</translation>
    </message>
    <message>
        <source>Go on without a backup? The change cannot be undone then.</source>
        <translation>Ohne Sicherung weitermachen? Die Änderung lässt sich dann nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Start the program without today&apos;s backup?</source>
        <translation>Das Programm ohne die heutige Sicherung starten?</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore, and there is no copy of it as it was before:

%1</source>
        <translation>Die Datenbank lässt sich nach dem Wiederherstellen nicht öffnen, und es gibt keine Kopie davon, wie sie vorher war:

%1</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore:

%1

The copy made just before it, %2, could not be put back: %3</source>
        <translation>Die Datenbank lässt sich nach dem Wiederherstellen nicht öffnen:

%1

Die kurz davor gemachte Kopie, %2, konnte nicht zurückgeschrieben werden: %3</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore, so the copy made just before it was put back; the database is as it was.

%1</source>
        <translation>Die Datenbank lässt sich nach dem Wiederherstellen nicht öffnen, daher wurde die kurz davor gemachte Kopie zurückgeschrieben; die Datenbank ist wie vorher.

%1</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 could not be written: check that the folder %2 can be written (%3).</source>
        <translation>%1 konnte nicht geschrieben werden: prüfen Sie, ob der Ordner %2 beschreibbar ist (%3).</translation>
    </message>
    <message>
        <source>%1 could not be written: the disk is full (%2).</source>
        <translation>%1 konnte nicht geschrieben werden: der Datenträger ist voll (%2).</translation>
    </message>
    <message>
        <source>The database is locked by another program; close it and try again (%1).</source>
        <translation>Die Datenbank ist von einem anderen Programm gesperrt; schließen Sie es und versuchen Sie es erneut (%1).</translation>
    </message>
    <message>
        <source>The file is not a database, or it is damaged (%1).</source>
        <translation>Die Datei ist keine Datenbank oder sie ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>%1 could not be written, or the database read; check the disk (%2).</source>
        <translation>%1 konnte nicht geschrieben oder die Datenbank nicht gelesen werden; prüfen Sie den Datenträger (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>the table %1</source>
        <translation>die Tabelle %1</translation>
    </message>
    <message>
        <source>the table %1 defined otherwise than the program defines it</source>
        <translation>die Tabelle %1, anders definiert, als das Programm sie definiert</translation>
    </message>
    <message>
        <source>the index %1 on %2</source>
        <translation>der Index %1 auf %2</translation>
    </message>
    <message>
        <source>the trigger %1 on %2</source>
        <translation>der Trigger %1 auf %2</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>%1 is not a plain file: it is %2, not a backup.</source>
        <translation>%1 ist keine gewöhnliche Datei: es ist %2, keine Sicherung.</translation>
    </message>
    <message>
        <source>Backing up the database...</source>
        <translation>Die Datenbank wird gesichert...</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Die Sicherung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>The folder %1 for the backups could not be made: check that the folder %2 can be written.</source>
        <translation>Der Ordner %1 für die Sicherungen konnte nicht angelegt werden: prüfen Sie, ob der Ordner %2 beschreibbar ist.</translation>
    </message>
    <message>
        <source>%1 could not be written: check that the folder %2 can be written.</source>
        <translation>%1 konnte nicht geschrieben werden: prüfen Sie, ob der Ordner %2 beschreibbar ist.</translation>
    </message>
    <message>
        <source>%1 could not be replaced: check that the folder %2 can be written.</source>
        <translation>%1 konnte nicht ersetzt werden: prüfen Sie, ob der Ordner %2 beschreibbar ist.</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Die Sicherung wird geprüft...</translation>
    </message>
    <message>
        <source>The file is damaged (%1).</source>
        <translation>Die Datei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>It has no table %1, so it is not a Provendo database.</source>
        <translation>Sie hat keine Tabelle %1 und ist daher keine Provendo-Datenbank.</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>It holds what the program never makes, and a restore takes only the program&apos;s own tables and indexes: %1.</source>
        <translation>Sie enthält, was das Programm nie anlegt, und eine Wiederherstellung übernimmt nur die eigenen Tabellen und Indizes des Programms: %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored: %2</source>
        <translation>Die Sicherung %1 kann nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>The database file %1 is missing.</source>
        <translation>Die Datenbankdatei %1 fehlt.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the things listed</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>ChartOutput</name>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>%1 is the database itself; the chart was not saved. Choose another file name.</source>
        <translation>%1 ist die Datenbank selbst; das Diagramm wurde nicht gespeichert. Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>The chart was not saved.</source>
        <translation>Das Diagramm wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is set up on this system, so the chart cannot be printed. Save it as a PDF file instead?</source>
        <translation>Auf diesem System ist kein Drucker eingerichtet, das Diagramm kann also nicht gedruckt werden. Stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image (*.png)</source>
        <translation>PDF-Dokument (*.pdf);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The printer could not be started; nothing was printed.</source>
        <translation>Der Drucker konnte nicht gestartet werden; nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job, so nothing was printed: %2</source>
        <translation>Der Drucker „%1“ hat den Auftrag abgelehnt, daher wurde nichts gedruckt: %2</translation>
    </message>
    <message>
        <source>The chart was sent to the printer %1, but %2.</source>
        <translation>Das Diagramm wurde an den Drucker %1 geschickt, aber %2.</translation>
    </message>
</context>
<context>
    <name>CouponListFile</name>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>CouponStore</name>
    <message>
        <source>no item</source>
        <translation>kein Artikel</translation>
    </message>
    <message>
        <source>no store</source>
        <translation>kein Laden</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>1 coupon was kept because its expiry date could not be read as a date:

%1

Enter its expiry date again to have it deleted once it has expired.</source>
        <translation>1 Gutschein wurde behalten, weil sein Ablaufdatum nicht als Datum gelesen werden konnte:

%1

Geben Sie sein Ablaufdatum neu ein, damit er gelöscht wird, sobald er abgelaufen ist.</translation>
    </message>
    <message>
        <source>%1 coupons were kept because their expiry dates could not be read as dates:

%2

Enter their expiry dates again to have them deleted once they have expired.</source>
        <translation>%1 Gutscheine wurden behalten, weil ihre Ablaufdaten nicht als Datum gelesen werden konnten:

%2

Geben Sie ihre Ablaufdaten neu ein, damit sie gelöscht werden, sobald sie abgelaufen sind.</translation>
    </message>
    <message>
        <source>Storing the coupons...</source>
        <translation>Die Gutscheine werden gespeichert...</translation>
    </message>
</context>
<context>
    <name>CouponsPage</name>
    <message>
        <source>&amp;Enter Coupons</source>
        <translation>&amp;Gutscheine eingeben</translation>
    </message>
    <message>
        <source>&amp;Update Record</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Coupon Type</source>
        <translation>Gutscheinart</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>Ar&amp;tikel</translation>
    </message>
    <message>
        <source>Coupons:</source>
        <translation>Gutscheine:</translation>
    </message>
    <message>
        <source>&amp;Brand or Type</source>
        <translation>&amp;Marke oder Sorte</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Wert</translation>
    </message>
    <message>
        <source>&amp;Four letter store code   Press tab for VCP.</source>
        <translation>&amp;Laden (4 Zeichen), Tab: VCP</translation>
    </message>
    <message>
        <source>&amp;Expires</source>
        <translation>Gültig &amp;bis</translation>
    </message>
    <message>
        <source>2 for 1...3 for 2...ect.</source>
        <translation>2 für 1...3 für 2...usw.</translation>
    </message>
    <message>
        <source>Finished Entering</source>
        <translation>Eingabe beenden</translation>
    </message>
    <message>
        <source>This command will delete all expired coupons. Proceed?</source>
        <translation>Dieser Befehl löscht alle abgelaufenen Gutscheine. Fortfahren?</translation>
    </message>
    <message>
        <source>Operation Canceled!</source>
        <translation>Vorgang abgebrochen!</translation>
    </message>
    <message>
        <source>The expired coupons were not deleted.</source>
        <translation>Die abgelaufenen Gutscheine wurden nicht gelöscht.</translation>
    </message>
    <message>
        <source>The expired coupons could not be deleted.</source>
        <translation>Die abgelaufenen Gutscheine konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The expired coupons were deleted, but the coupons whose expiry date is not a date could not be looked up.</source>
        <translation>Die abgelaufenen Gutscheine wurden gelöscht, aber die Gutscheine, deren Ablaufdatum kein Datum ist, konnten nicht gesucht werden.</translation>
    </message>
    <message>
        <source> Make sure that you enter a valid expiration date!</source>
        <translation> Geben Sie ein gültiges Ablaufdatum ein!</translation>
    </message>
    <message>
        <source>The record was not saved.</source>
        <translation>Der Datensatz wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The coupon being entered could not be dropped.</source>
        <translation>Der gerade eingegebene Gutschein konnte nicht verworfen werden.</translation>
    </message>
    <message>
        <source>The coupon for %1 (%2) was put back.</source>
        <translation>Der Gutschein für %1 (%2) wurde zurückgeholt.</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>Gutschein</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>Gutscheine</translation>
    </message>
    <message>
        <source>No coupon for &quot;%1&quot; is stored any more, so nothing was renamed. Another program may have renamed or deleted those coupons</source>
        <translation>Für „%1“ ist kein Gutschein mehr gespeichert, daher wurde nichts umbenannt. Ein anderes Programm hat diese Gutscheine vielleicht umbenannt oder gelöscht</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The field that starts on line %1 is longer than %2 characters.</source>
        <translation>Das Feld, das in Zeile %1 beginnt, ist länger als %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>purchases</source>
        <translation>Einkäufe</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>Gutscheine</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>CSV-Datei (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Which records are to be exported to a CSV file?</source>
        <translation>Welche Datensätze sollen in eine CSV-Datei exportiert werden?</translation>
    </message>
    <message>
        <source>&amp;Purchases</source>
        <translation>&amp;Einkäufe</translation>
    </message>
    <message>
        <source>C&amp;oupons</source>
        <translation>&amp;Gutscheine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Purchases</source>
        <translation>Einkäufe exportieren</translation>
    </message>
    <message>
        <source>Export Coupons</source>
        <translation>Gutscheine exportieren</translation>
    </message>
    <message>
        <source>%1 is the database itself; nothing was exported. Choose another file name.</source>
        <translation>%1 ist die Datenbank selbst; nichts wurde exportiert. Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 in %2 geschrieben.</translation>
    </message>
    <message>
        <source>purchase was</source>
        <translation>Einkauf wurde</translation>
    </message>
    <message>
        <source>purchases were</source>
        <translation>Einkäufe wurden</translation>
    </message>
    <message>
        <source>coupon was</source>
        <translation>Gutschein wurde</translation>
    </message>
    <message>
        <source>coupons were</source>
        <translation>Gutscheine wurden</translation>
    </message>
    <message>
        <source>Finish entering first (&quot;Finished Entering&quot;), then import the %1.</source>
        <translation>Beenden Sie zuerst die Eingabe („Eingabe beenden“), dann importieren Sie die %1.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nichts wurde importiert.</translation>
    </message>
    <message>
        <source>Storing the %1...</source>
        <translation>Die %1 werden gespeichert...</translation>
    </message>
    <message>
        <source>%1 imported from %2.</source>
        <translation>%1 aus %2 importiert.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>it has no item</source>
        <translation>es fehlt der Artikel</translation>
    </message>
    <message>
        <source>it has no store code</source>
        <translation>es fehlt der Ladencode</translation>
    </message>
    <message>
        <source>it has no expiry date</source>
        <translation>es fehlt das Ablaufdatum</translation>
    </message>
    <message>
        <source>it has no date</source>
        <translation>es fehlt das Datum</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>field %1 on line %2 has text after its closing quote (a quote inside a quoted field is written twice)</source>
        <translation>Feld %1 in Zeile %2 hat Text nach seinem schließenden Anführungszeichen (ein Anführungszeichen in einem Feld in Anführungszeichen wird doppelt geschrieben)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; save it from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>%1 ist kein UTF-8-Text; speichern Sie sie aus der Tabellenkalkulation als CSV in UTF-8 und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The header of %1: the quoted field that starts on line %2 never ends; its closing quote is missing.</source>
        <translation>Die Kopfzeile von %1: das Feld in Anführungszeichen, das in Zeile %2 beginnt, endet nie; sein schließendes Anführungszeichen fehlt.</translation>
    </message>
    <message>
        <source>The header of %1: %2.</source>
        <translation>Die Kopfzeile von %1: %2.</translation>
    </message>
    <message>
        <source>The header of %1 names the column %2 twice.</source>
        <translation>Die Kopfzeile von %1 nennt die Spalte %2 zweimal.</translation>
    </message>
    <message>
        <source>The header of %1 (line 1) needs the columns %2; it has: %3.</source>
        <translation>Die Kopfzeile von %1 (Zeile 1) braucht die Spalten %2; sie hat: %3.</translation>
    </message>
    <message>
        <source>it has %1 fields where the header has %2</source>
        <translation>sie hat %1 Felder, wo die Kopfzeile %2 hat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is neither 0 nor 1</source>
        <translation>%1 „%2“ ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts on line %2 runs past %3 characters; its closing quote is probably missing.</source>
        <translation>%1: das Feld in Anführungszeichen, das in Zeile %2 beginnt, ist länger als %3 Zeichen; sein schließendes Anführungszeichen fehlt wohl.</translation>
    </message>
    <message>
        <source>%1: a field on line %2 is longer than %3 characters, more than a %4 can hold.</source>
        <translation>%1: ein Feld in Zeile %2 ist länger als %3 Zeichen, mehr als ein Datensatz (%4) fassen kann.</translation>
    </message>
    <message>
        <source>%1 holds no header row.</source>
        <translation>%1 enthält keine Kopfzeile.</translation>
    </message>
    <message>
        <source>a quoted field starts here and never ends</source>
        <translation>hier beginnt ein Feld in Anführungszeichen, das nie endet</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the reasons of one row</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The shared database no longer holds the program&apos;s tables: it was emptied or replaced while the program ran. Nothing was read or written (%1).</source>
        <translation>Die gemeinsame Datenbank enthält die Tabellen des Programms nicht mehr: sie wurde geleert oder ersetzt, während das Programm lief. Nichts wurde gelesen oder geschrieben (%1).</translation>
    </message>
    <message>
        <source>The connection to the database server was lost, so the command failed; the server keeps all of a command&apos;s changes or none of them (%1).</source>
        <translation>Die Verbindung zum Datenbankserver ist abgebrochen, daher ist der Befehl fehlgeschlagen; der Server behält alle Änderungen eines Befehls oder keine (%1).</translation>
    </message>
    <message>
        <source>The database server refused the command (%1).</source>
        <translation>Der Datenbankserver hat den Befehl abgelehnt (%1).</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
    <message>
        <source>The file is not a database, or it is damaged (%1).</source>
        <translation>Die Datei ist keine Datenbank oder sie ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The database is locked by another program; close it and try again (%1).</source>
        <translation>Die Datenbank ist von einem anderen Programm gesperrt; schließen Sie es und versuchen Sie es erneut (%1).</translation>
    </message>
    <message>
        <source>The database cannot be written: the file or its folder is read-only (%1).</source>
        <translation>Die Datenbank kann nicht geschrieben werden: die Datei oder ihr Ordner ist schreibgeschützt (%1).</translation>
    </message>
    <message>
        <source>The database file, or the journal file kept beside it while writing, cannot be opened; check that the program&apos;s folder can be written (%1).</source>
        <translation>Die Datenbankdatei oder die Journaldatei, die beim Schreiben neben ihr liegt, kann nicht geöffnet werden; prüfen Sie, ob der Ordner des Programms beschreibbar ist (%1).</translation>
    </message>
    <message>
        <source>The database file is damaged (%1).</source>
        <translation>Die Datenbankdatei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The database file could not be written or read; nothing was stored. Check that the file is not read-only and its disk is present, then try again (%1).</source>
        <translation>Die Datenbankdatei konnte nicht geschrieben oder gelesen werden; nichts wurde gespeichert. Prüfen Sie, ob die Datei nicht schreibgeschützt und ihr Datenträger vorhanden ist, und versuchen Sie es dann erneut (%1).</translation>
    </message>
    <message>
        <source>The disk is full; nothing was written (%1).</source>
        <translation>Der Datenträger ist voll; nichts wurde geschrieben (%1).</translation>
    </message>
    <message>
        <source>Unknown database error.</source>
        <translation>Unbekannter Datenbankfehler.</translation>
    </message>
    <message>
        <source>The database file %1 was not found. The program keeps its data in the folder %2. To start with an empty database, make one there with the provendo-initdb program beside this one:

provendo-initdb &quot;%1&quot;</source>
        <translation>Die Datenbankdatei %1 wurde nicht gefunden. Das Programm hält seine Daten im Ordner %2. Um mit einer leeren Datenbank zu beginnen, legen Sie dort eine mit dem Programm provendo-initdb an, das neben diesem liegt:

provendo-initdb &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The program cannot reach PostgreSQL servers: Qt&apos;s PostgreSQL driver is not installed. Install the Debian package libqt6sql6-psql (sudo apt-get install libqt6sql6-psql) and try again.</source>
        <translation>Das Programm kann keine PostgreSQL-Server erreichen: der PostgreSQL-Treiber von Qt ist nicht installiert. Installieren Sie das Debian-Paket libqt6sql6-psql (sudo apt-get install libqt6sql6-psql) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The database server %1 could not be reached or refused the connection (%2).</source>
        <translation>Der Datenbankserver %1 war nicht erreichbar oder hat die Verbindung abgelehnt (%2).</translation>
    </message>
    <message>
        <source>The shared database %1/%2 is not the one the program was working on: another database of the same name took its place while the program ran (it was dropped and made again, or it is another household&apos;s). Nothing was read or written there.</source>
        <translation>Die gemeinsame Datenbank %1/%2 ist nicht die, mit der das Programm gearbeitet hat: eine andere Datenbank gleichen Namens hat ihren Platz eingenommen, während das Programm lief (sie wurde gelöscht und neu angelegt, oder sie gehört einem anderen Haushalt). Dort wurde nichts gelesen oder geschrieben.</translation>
    </message>
    <message>
        <source>The database file %1 is missing: it was deleted or moved while the program ran. Nothing was read or written; put the file back and try again.</source>
        <translation>Die Datenbankdatei %1 fehlt: sie wurde gelöscht oder verschoben, während das Programm lief. Nichts wurde gelesen oder geschrieben; legen Sie die Datei zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The database %1 has no table %2; it is not a Provendo database.</source>
        <translation>Die Datenbank %1 hat keine Tabelle %2; sie ist keine Provendo-Datenbank.</translation>
    </message>
    <message>
        <source>The database %1 has no unique ID in table %2 (an identity primary key); the program cannot change its rows safely and does not open it.</source>
        <translation>Die Datenbank %1 hat in der Tabelle %2 keine eindeutige ID (einen Identitäts-Primärschlüssel); das Programm kann ihre Zeilen nicht sicher ändern und öffnet sie nicht.</translation>
    </message>
    <message>
        <source>The shared database %1/%2 was made by an earlier version of the program and needs the indexes and sums this version reads; only the owner of its tables can add them. Open it once as that user (%3).</source>
        <translation>Die gemeinsame Datenbank %1/%2 wurde von einer früheren Version des Programms angelegt und braucht die Indizes und Summen, die diese Version liest; nur der Eigentümer ihrer Tabellen kann sie hinzufügen. Öffnen Sie sie einmal als dieser Benutzer (%3).</translation>
    </message>
    <message>
        <source>The database server %1 runs PostgreSQL %2.%3; the program needs version 15 or later. Nothing was changed.</source>
        <translation>Auf dem Datenbankserver %1 läuft PostgreSQL %2.%3; das Programm braucht Version 15 oder neuer. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The database %1 has no column %2 in table %3; it is not a Provendo database.</source>
        <translation>Die Datenbank %1 hat in der Tabelle %3 keine Spalte %2; sie ist keine Provendo-Datenbank.</translation>
    </message>
    <message>
        <source>The database %1 keeps %2 in column %3 of table %4 (declared %5), where the program keeps %6; the program cannot work with it and does not open it.</source>
        <translation>Die Datenbank %1 hält %2 in Spalte %3 der Tabelle %4 (deklariert %5), wo das Programm %6 hält; das Programm kann damit nicht arbeiten und öffnet sie nicht.</translation>
    </message>
    <message>
        <source>without a type</source>
        <translation>ohne Typ</translation>
    </message>
    <message>
        <source>The database %1 has no unique ID in table %2 (ID INTEGER PRIMARY KEY); the program cannot change its rows safely and does not open it.</source>
        <translation>Die Datenbank %1 hat in der Tabelle %2 keine eindeutige ID (ID INTEGER PRIMARY KEY); das Programm kann ihre Zeilen nicht sicher ändern und öffnet sie nicht.</translation>
    </message>
    <message>
        <source>The database driver gives no access to its engine.</source>
        <translation>Der Datenbanktreiber gibt keinen Zugang zu seiner Engine.</translation>
    </message>
</context>
<context>
    <name>DueWindow</name>
    <message>
        <source>no longer bought</source>
        <translation>nicht mehr gekauft</translation>
    </message>
    <message>
        <source>too irregular to tell</source>
        <translation>zu unregelmäßig</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Every (days)</source>
        <translation>Alle (Tage)</translation>
    </message>
    <message>
        <source>Last Bought</source>
        <translation>Zuletzt gekauft</translation>
    </message>
    <message>
        <source>Days Over</source>
        <translation>Tage drüber</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>What&apos;s Due</source>
        <translation>Was ist fällig?</translation>
    </message>
    <message>
        <source>Due &amp;as of:</source>
        <translation>Fällig &amp;am:</translation>
    </message>
    <message>
        <source>Reading the purchase history...</source>
        <translation>Die Einkaufsgeschichte wird gelesen...</translation>
    </message>
    <message>
        <source>Shopping &amp;for</source>
        <translation>Einkauf &amp;für</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <source>Listed apart, not ticked:</source>
        <translation>Gesondert aufgeführt, nicht angekreuzt:</translation>
    </message>
    <message>
        <source>Start a &amp;new list first</source>
        <translation>Zuerst eine &amp;neue Liste beginnen</translation>
    </message>
    <message>
        <source>Add to Provendo List</source>
        <translation>Auf die Provendo-Liste setzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>days (until about %1)</source>
        <translation>Tage (bis etwa %1)</translation>
    </message>
    <message>
        <source>No item was bought on three different days before %1.</source>
        <translation>Kein Artikel wurde vor dem %1 an drei verschiedenen Tagen gekauft.</translation>
    </message>
    <message>
        <source>%1 of %2 items due on %3, %4 listed apart.</source>
        <translation>%1 von %2 Artikeln am %3 fällig, %4 gesondert aufgeführt.</translation>
    </message>
    <message>
        <source>%1 of %2 items due before %3, %4 listed apart.</source>
        <translation>%1 von %2 Artikeln vor dem %3 fällig, %4 gesondert aufgeführt.</translation>
    </message>
    <message>
        <source> Left out: 1 purchase whose date cannot be read.</source>
        <translation> Ausgelassen: 1 Kauf, dessen Datum nicht lesbar ist.</translation>
    </message>
    <message>
        <source> Left out: %1 purchases whose dates cannot be read.</source>
        <translation> Ausgelassen: %1 Käufe, deren Datum nicht lesbar ist.</translation>
    </message>
    <message>
        <source>Ticked: %1, total %2</source>
        <translation>Angekreuzt: %1, Summe %2</translation>
    </message>
    <message>
        <source>No row is ticked.</source>
        <translation>Keine Zeile ist angekreuzt.</translation>
    </message>
    <message>
        <source>The list in Provendo.txt is complete (its total is written), so a new list is started first.</source>
        <translation>Die Liste in Provendo.txt ist fertig (ihre Summe steht darunter), daher wird zuerst eine neue Liste begonnen.</translation>
    </message>
</context>
<context>
    <name>ExpenseQueries</name>
    <message>
        <source>Total Cost of all items in the database: %1</source>
        <translation>Gesamtkosten aller Artikel in der Datenbank: %1</translation>
    </message>
    <message>
        <source>Total Cost of Item (%1) -&gt; %2</source>
        <translation>Gesamtkosten des Artikels (%1) -&gt; %2</translation>
    </message>
    <message>
        <source>Average cost per trip to the provendo store: %1</source>
        <translation>Durchschnittliche Kosten je Einkauf: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es schon.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>

[The rest of this help text was cut: it holds %1 characters, too many to show; the first %2 are shown above.]</source>
        <translation>

[Der Rest dieses Hilfetexts wurde abgeschnitten: er enthält %1 Zeichen, zu viele zum Anzeigen; die ersten %2 stehen oben.]</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>%1 holds no %2 to import.</source>
        <translation>%1 enthält keine %2 zum Importieren.</translation>
    </message>
    <message>
        <source>%1: 1 %2 will be stored.</source>
        <translation>%1: 1 %2 wird gespeichert.</translation>
    </message>
    <message>
        <source>%1: %2 %3 will be stored.</source>
        <translation>%1: %2 %3 werden gespeichert.</translation>
    </message>
    <message>
        <source>Rows that can be stored (line in the file on the left):</source>
        <translation>Zeilen, die gespeichert werden können (links die Zeile in der Datei):</translation>
    </message>
    <message>
        <source>The first rows as they will be stored (line in the file on the left):</source>
        <translation>Die ersten Zeilen, wie sie gespeichert werden (links die Zeile in der Datei):</translation>
    </message>
    <message>
        <source>Rows that cannot be stored:</source>
        <translation>Zeilen, die nicht gespeichert werden können:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>Einkauf</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>Einkäufe</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>Gutschein</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>Gutscheine</translation>
    </message>
    <message>
        <source> - Import %1</source>
        <translation> - %1 importieren</translation>
    </message>
    <message>
        <source>%1: %2 of the rows cannot be stored (listed below), so nothing will be imported. Correct them in the file and import it again.</source>
        <translation>%1: %2 der Zeilen können nicht gespeichert werden (unten aufgeführt), daher wird nichts importiert. Korrigieren Sie sie in der Datei und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>Columns that are not imported: </source>
        <translation>Spalten, die nicht importiert werden: </translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Provendo List Instructions</source>
        <translation>Provendo List – Anleitung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Provendo List Version 2.0</source>
        <translation>Provendo List Version 2.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>Daten&amp;sätze</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>Ab&amp;fragen</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Enter Receipt from &amp;Image...</source>
        <translation>Kassenbon aus Bild &amp;lesen...</translation>
    </message>
    <message>
        <source>&amp;Print Coupon List</source>
        <translation>&amp;Gutscheinliste drucken</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>&amp;Druckereinrichtung...</translation>
    </message>
    <message>
        <source>Export to &amp;CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>I&amp;mport Purchases from CSV...</source>
        <translation>Ein&amp;käufe aus CSV importieren...</translation>
    </message>
    <message>
        <source>Import C&amp;oupons from CSV...</source>
        <translation>G&amp;utscheine aus CSV importieren...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Refresh Records</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <translation>Datensatz &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Löschen &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Change Date</source>
        <translation>&amp;Datum ändern</translation>
    </message>
    <message>
        <source>Change Item &amp;Name</source>
        <translation>Artikel&amp;namen ändern</translation>
    </message>
    <message>
        <source>Delete &amp;Expired Coupons</source>
        <translation>Abgelaufene &amp;Gutscheine löschen</translation>
    </message>
    <message>
        <source>&amp;Average Expense</source>
        <translation>&amp;Durchschnittliche Ausgaben</translation>
    </message>
    <message>
        <source>Total Cost (&amp;Item)</source>
        <translation>Gesamtkosten (&amp;Artikel)</translation>
    </message>
    <message>
        <source>&amp;Total Expense</source>
        <translation>&amp;Gesamtausgaben</translation>
    </message>
    <message>
        <source>Price &amp;History...</source>
        <translation>&amp;Preisverlauf...</translation>
    </message>
    <message>
        <source>Spending by &amp;Month...</source>
        <translation>Ausgaben pro &amp;Monat...</translation>
    </message>
    <message>
        <source>What&apos;s &amp;Due...</source>
        <translation>Was ist &amp;fällig?...</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>Liste d&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;Program Instructions</source>
        <translation>&amp;Programmanleitung</translation>
    </message>
    <message>
        <source>&amp;About Provendo List...</source>
        <translation>Ü&amp;ber Provendo List...</translation>
    </message>
    <message>
        <source> - Shared database </source>
        <translation> - Gemeinsame Datenbank </translation>
    </message>
    <message>
        <source>Provendo Items</source>
        <translation>Provendo-Einkäufe</translation>
    </message>
    <message>
        <source>Make Provendo List</source>
        <translation>Provendo-Liste machen</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Gutscheine</translation>
    </message>
    <message>
        <source>Use S&amp;hared Database...</source>
        <translation>Gemeinsame Datenbank &amp;verwenden...</translation>
    </message>
    <message>
        <source>Use Database &amp;File...</source>
        <translation>Datenbankdatei ver&amp;wenden...</translation>
    </message>
    <message>
        <source>Cop&amp;y Database File to Server...</source>
        <translation>Datenbankdatei auf den Se&amp;rver kopieren...</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>Show &amp;List on Phone...</source>
        <translation>Liste auf dem &amp;Handy zeigen...</translation>
    </message>
    <message>
        <source>The backup was restored, but the database could not be opened again.</source>
        <translation>Die Sicherung wurde wiederhergestellt, aber die Datenbank ließ sich nicht wieder öffnen.</translation>
    </message>
    <message>
        <source>Reading the lists...</source>
        <translation>Die Listen werden gelesen...</translation>
    </message>
    <message>
        <source>%1

What Undo Delete could put back belonged to the database that was there, and was dropped. Use the database now there as the shared database (an empty one gets the program&apos;s tables), or go back to the database file?</source>
        <translation>%1

Was „Löschen rückgängig“ zurückholen konnte, gehörte zur vorherigen Datenbank und wurde verworfen. Die Datenbank, die jetzt dort ist, als gemeinsame Datenbank verwenden (eine leere bekommt die Tabellen des Programms), oder zur Datenbankdatei zurückkehren?</translation>
    </message>
    <message>
        <source>&amp;Use This Database</source>
        <translation>Diese Datenbank &amp;verwenden</translation>
    </message>
    <message>
        <source>Use Database &amp;File</source>
        <translation>&amp;Datenbankdatei verwenden</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Provendo List%1

Data folder: %2
Database: %3

To work on the data of another folder, start the program with provendo --folder FOLDER.</source>
        <translation>Provendo List%1

Datenordner: %2
Datenbank: %3

Um mit den Daten eines anderen Ordners zu arbeiten, starten Sie das Programm mit provendo --folder ORDNER.</translation>
    </message>
</context>
<context>
    <name>PagedPrinting</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <source>The list has no items yet.</source>
        <translation>Die Liste hat noch keine Artikel.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Still to buy</source>
        <translation>Noch zu kaufen</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Gutschein</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>each</source>
        <translation>pro Stück</translation>
    </message>
    <message>
        <source>/lb</source>
        <translation>/Pfd.</translation>
    </message>
    <message>
        <source>The list is no longer shown on this address.</source>
        <translation>Die Liste wird unter dieser Adresse nicht mehr gezeigt.</translation>
    </message>
    <message>
        <source>The program cannot be reached.</source>
        <translation>Das Programm ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The list changed; it is shown as it is now.</source>
        <translation>Die Liste hat sich geändert; sie wird so gezeigt, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>The tick did not reach the program.</source>
        <translation>Das Häkchen ist nicht beim Programm angekommen.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation, as the page&apos;s lang attribute gives it</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>PhoneWindow</name>
    <message>
        <source>The address is the one set in the program&apos;s settings (Phone/address).</source>
        <translation>Die Adresse ist die in den Einstellungen des Programms festgelegte (Phone/address).</translation>
    </message>
    <message>
        <source>Network: %1 (%2), the home network. Phones on other networks cannot open the list.</source>
        <translation>Netzwerk: %1 (%2), das Heimnetz. Telefone in anderen Netzen können die Liste nicht öffnen.</translation>
    </message>
    <message>
        <source>This computer is on no home network (no private network address was found), so only this computer itself can open the list.</source>
        <translation>Dieser Computer ist in keinem Heimnetz (keine private Netzwerkadresse gefunden); nur dieser Computer selbst kann die Liste öffnen.</translation>
    </message>
    <message>
        <source>Show List on Phone</source>
        <translation>Liste auf dem Handy zeigen</translation>
    </message>
    <message>
        <source>Scan this code with the phone&apos;s camera, or open the address below in its browser.</source>
        <translation>Scannen Sie diesen Code mit der Kamera des Handys oder öffnen Sie die Adresse unten in seinem Browser.</translation>
    </message>
    <message>
        <source>The shopping list is shown to phones on this network while this window is open. Ticks made on a phone are shown on &quot;Make Provendo List&quot;. Closing this window stops showing the list.</source>
        <translation>Die Einkaufsliste wird den Handys in diesem Netz gezeigt, solange dieses Fenster offen ist. Auf einem Handy abgehakte Zeilen erscheinen unter &quot;Provendo-Liste machen&quot;. Das Schließen dieses Fensters beendet das Zeigen der Liste.</translation>
    </message>
    <message>
        <source>The list cannot be shown on the phone: the program cannot listen on %1.
%2</source>
        <translation>Die Liste kann nicht auf dem Handy gezeigt werden: Das Programm kann nicht auf %1 lauschen.
%2</translation>
    </message>
</context>
<context>
    <name>PriceHistoryWindow</name>
    <message>
        <source>no brand</source>
        <translation>keine Marke</translation>
    </message>
    <message>
        <source> per lb</source>
        <translation> je Pfund</translation>
    </message>
    <message>
        <source>%1: %2 on %3 (%4)</source>
        <translation>%1: %2 am %3 (%4)</translation>
    </message>
    <message>
        <source>Price History - </source>
        <translation>Preisverlauf - </translation>
    </message>
    <message>
        <source>Price paid for </source>
        <translation>Bezahlter Preis für </translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>per pound</source>
        <translation>je Pfund</translation>
    </message>
    <message>
        <source>%1
%2
Quantity: %3
Price: %4</source>
        <translation>%1
%2
Menge: %3
Preis: %4</translation>
    </message>
    <message>
        <source>No purchase of %1 with a price and a date is on file.</source>
        <translation>Kein Kauf von %1 mit Preis und Datum ist gespeichert.</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigster</translation>
    </message>
    <message>
        <source>Average: %1 over %2</source>
        <translation>Durchschnitt: %1 über %2</translation>
    </message>
    <message>
        <source>1 purchase</source>
        <translation>1 Kauf</translation>
    </message>
    <message>
        <source>%1 purchases</source>
        <translation>%1 Käufe</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Letzter</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>no reason given</source>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
    <message>
        <source>the printer is stopped (%1): the job waits in its queue and will print when the printer is started</source>
        <translation>der Drucker ist angehalten (%1): der Auftrag wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker gestartet wird</translation>
    </message>
    <message>
        <source>the print server holds the job (%1): it waits in the queue and will print once it is released</source>
        <translation>der Druckserver hält den Auftrag zurück (%1): er wartet in der Warteschlange und wird gedruckt, sobald er freigegeben wird</translation>
    </message>
</context>
<context>
    <name>PrintPrompts</name>
    <message>
        <source>Make sure that your printer is ready.</source>
        <translation>Vergewissern Sie sich, dass Ihr Drucker bereit ist.</translation>
    </message>
    <message>
        <source>No printer is set up on this system, so the pages were saved as a PDF file:
%1</source>
        <translation>Auf diesem System ist kein Drucker eingerichtet, daher wurden die Seiten als PDF-Datei gespeichert:
%1</translation>
    </message>
    <message>
        <source>The list was sent to the printer %1.</source>
        <translation>Die Liste wurde an den Drucker %1 geschickt.</translation>
    </message>
    <message>
        <source>The list was sent to the printer %1, but %2.</source>
        <translation>Die Liste wurde an den Drucker %1 geschickt, aber %2.</translation>
    </message>
</context>
<context>
    <name>PrintSetup</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is installed on this system, so there is no printer to set up.
Print List and Print Coupon List save their pages as a PDF file instead.</source>
        <translation>Auf diesem System ist kein Drucker installiert, es gibt also keinen Drucker einzurichten.
Liste drucken und Gutscheinliste drucken speichern ihre Seiten stattdessen als PDF-Datei.</translation>
    </message>
</context>
<context>
    <name>Purchase</name>
    <message>
        <source>it has no date</source>
        <translation>es fehlt das Datum</translation>
    </message>
    <message>
        <source>it has no item</source>
        <translation>es fehlt der Artikel</translation>
    </message>
    <message>
        <source>it has no quantity</source>
        <translation>es fehlt die Menge</translation>
    </message>
    <message>
        <source>it has no price</source>
        <translation>es fehlt der Preis</translation>
    </message>
    <message>
        <source>it has no line total</source>
        <translation>es fehlt die Zeilensumme</translation>
    </message>
    <message>
        <source>the quantity &quot;%1&quot; is not a number</source>
        <translation>die Menge „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the price &quot;%1&quot; is not a number</source>
        <translation>der Preis „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the line total &quot;%1&quot; is not a number</source>
        <translation>die Zeilensumme „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not a real date</source>
        <translation>das Datum „%1“ ist kein gültiges Datum</translation>
    </message>
</context>
<context>
    <name>PurchaseStore</name>
    <message>
        <source>Row %1 cannot be stored: %2. Nothing was stored.</source>
        <translation>Zeile %1 kann nicht gespeichert werden: %2. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Storing the purchases...</source>
        <translation>Die Einkäufe werden gespeichert...</translation>
    </message>
</context>
<context>
    <name>PurchasesPage</name>
    <message>
        <source>Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>List total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Six pack, dozen, half case, case</source>
        <translation>6er, Dutzend, halbe Kiste, Kiste</translation>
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
        <translation>Einkaufsdaten</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Brand or Type:</source>
        <translation>Marke oder Sorte:</translation>
    </message>
    <message>
        <source>Price Per Pound</source>
        <translation>Preis pro Pfund</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Gesamtpreis</translation>
    </message>
    <message>
        <source>&amp;Update Record</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Enter Receipt Information</source>
        <translation>&amp;Kassenbon eingeben</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Finished Entering</source>
        <translation>Eingabe beenden</translation>
    </message>
    <message>
        <source> The record was not saved.</source>
        <translation> Der Datensatz wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Adds %1 to the item name (%2)</source>
        <translation>Fügt %1 an den Artikelnamen an (%2)</translation>
    </message>
    <message>
        <source>The line being entered could not be dropped.</source>
        <translation>Die gerade eingegebene Zeile konnte nicht verworfen werden.</translation>
    </message>
    <message>
        <source>The purchase of %1 on %2 was put back.</source>
        <translation>Der Kauf von %1 am %2 wurde zurückgeholt.</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>Einkauf</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>Einkäufe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a purchase date. Choose All or a date from the Purchase Dates list.</source>
        <translation>„%1“ ist kein Einkaufsdatum. Wählen Sie Alle oder ein Datum aus der Liste Einkaufsdaten.</translation>
    </message>
    <message>
        <source>No purchase of &quot;%1&quot; is stored any more, so nothing was renamed. Another program may have renamed or deleted those purchases</source>
        <translation>Kein Einkauf von „%1“ ist mehr gespeichert, daher wurde nichts umbenannt. Ein anderes Programm hat diese Einkäufe vielleicht umbenannt oder gelöscht</translation>
    </message>
</context>
<context>
    <name>QtLinePrinter</name>
    <message>
        <source>The printer &quot;%1&quot;</source>
        <translation>Der Drucker „%1“</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>Der Drucker</translation>
    </message>
    <message>
        <source>The PDF file %1</source>
        <translation>Die PDF-Datei %1</translation>
    </message>
    <message>
        <source>No printer is installed on this system.</source>
        <translation>Auf diesem System ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>%1: the document has already been ended.</source>
        <translation>%1: das Dokument wurde bereits abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 could not be written completely. The disk may be full.</source>
        <translation>%1 konnte nicht vollständig geschrieben werden. Vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>%1 could not start a new page.</source>
        <translation>%1 konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>%1 could not finish the document.</source>
        <translation>%1 konnte das Dokument nicht abschließen.</translation>
    </message>
    <message>
        <source>%1 refused the job, so nothing was printed: %2</source>
        <translation>%1 hat den Auftrag abgelehnt, daher wurde nichts gedruckt: %2</translation>
    </message>
</context>
<context>
    <name>ReceiptImport</name>
    <message>
        <source>A receipt is being read. Wait until it has been read, or cancel it, before entering another one.</source>
        <translation>Ein Kassenbon wird gerade gelesen. Warten Sie, bis er gelesen ist, oder brechen Sie ab, bevor Sie einen weiteren eingeben.</translation>
    </message>
    <message>
        <source>Finish the receipt being entered on the page first (Finished Entering), then enter a receipt from an image.</source>
        <translation>Beenden Sie zuerst den Kassenbon, der auf der Seite eingegeben wird („Eingabe beenden“), dann lesen Sie einen Kassenbon aus einem Bild.</translation>
    </message>
    <message>
        <source>Enter Receipt from Image</source>
        <translation>Kassenbon aus Bild lesen</translation>
    </message>
    <message>
        <source>Receipt images and scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;All files (*)</source>
        <translation>Bilder und Scans von Kassenbons (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Wird angehalten ...</translation>
    </message>
    <message>
        <source>The image could not be read: %1</source>
        <translation>Das Bild konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The receipt could not be read.</source>
        <translation>Der Kassenbon konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ReceiptReader</name>
    <message>
        <source>%1 cannot be read as a receipt: %2</source>
        <translation>%1 kann nicht als Kassenbon gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>it is a folder, not an image file.</source>
        <translation>es ist ein Ordner, keine Bilddatei.</translation>
    </message>
    <message>
        <source>it is not a plain file.</source>
        <translation>es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 megapixels a receipt is read at. Scale it down and try again.</source>
        <translation>das Bild hat %1 × %2 Pixel, mehr als die %3 Megapixel, mit denen ein Kassenbon gelesen wird. Verkleinern Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the PDF file is damaged or cut short.</source>
        <translation>die PDF-Datei ist beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <source>the PDF file is locked with a password.</source>
        <translation>die PDF-Datei ist mit einem Passwort gesperrt.</translation>
    </message>
    <message>
        <source>it has no page.</source>
        <translation>sie hat keine Seite.</translation>
    </message>
    <message>
        <source>its page is empty.</source>
        <translation>ihre Seite ist leer.</translation>
    </message>
    <message>
        <source>its page could not be drawn within %1 seconds; it holds far more drawing than a scan. Save the receipt as an image (PNG or JPEG) and try again.</source>
        <translation>ihre Seite konnte nicht innerhalb von %1 Sekunden gezeichnet werden; sie enthält weit mehr Zeichnung als ein Scan. Speichern Sie den Kassenbon als Bild (PNG oder JPEG) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>its page could not be drawn.</source>
        <translation>ihre Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>the image is damaged or cut short (no TIFF header).</source>
        <translation>das Bild ist beschädigt oder abgeschnitten (kein TIFF-Kopf).</translation>
    </message>
    <message>
        <source>the image is damaged or cut short.</source>
        <translation>das Bild ist beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <source>The English OCR model (eng.traineddata) is not installed, so receipts cannot be read. Install the Debian package tesseract-ocr-eng (sudo apt-get install tesseract-ocr-eng) and try again.</source>
        <translation>Das englische OCR-Modell (eng.traineddata) ist nicht installiert, daher können keine Kassenbons gelesen werden. Installieren Sie das Debian-Paket tesseract-ocr-eng (sudo apt-get install tesseract-ocr-eng) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>it is not an image file (PNG, JPEG or TIFF) or a PDF.</source>
        <translation>es ist weder eine Bilddatei (PNG, JPEG oder TIFF) noch ein PDF.</translation>
    </message>
    <message>
        <source>the image is damaged or cut short (%1).</source>
        <translation>das Bild ist beschädigt oder abgeschnitten (%1).</translation>
    </message>
    <message>
        <source>The English OCR model in %1 could not be loaded; reinstall the Debian package tesseract-ocr-eng.</source>
        <translation>Das englische OCR-Modell in %1 konnte nicht geladen werden; installieren Sie das Debian-Paket tesseract-ocr-eng neu.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the image.</source>
        <translation>Es ist nicht genug Arbeitsspeicher da, um das Bild zu lesen.</translation>
    </message>
    <message>
        <source>The OCR engine could not read the image.</source>
        <translation>Die OCR-Engine konnte das Bild nicht lesen.</translation>
    </message>
</context>
<context>
    <name>ReceiptReview</name>
    <message>
        <source>(no image)</source>
        <translation>(kein Bild)</translation>
    </message>
    <message>
        <source>No date was read from the receipt: today&apos;s date is filled in. Check it.</source>
        <translation>Vom Kassenbon wurde kein Datum gelesen: das heutige ist eingetragen. Prüfen Sie es.</translation>
    </message>
    <message>
        <source>The receipt&apos;s date reads either day first or month first: check it.</source>
        <translation>Das Datum des Kassenbons lässt sich mit Tag oder mit Monat zuerst lesen: prüfen Sie es.</translation>
    </message>
    <message>
        <source>The receipt&apos;s figures disagree on its total (%1 or %2): check it.</source>
        <translation>Die Zahlen des Kassenbons sind sich über die Summe uneins (%1 oder %2): prüfen Sie sie.</translation>
    </message>
    <message>
        <source>The image was read twice (faint print darkened, small print enlarged): the second reading is shown, its figures agree better.</source>
        <translation>Das Bild wurde zweimal gelesen (blasser Druck dunkler, kleiner Druck größer): die zweite Lesung wird gezeigt, ihre Zahlen stimmen besser überein.</translation>
    </message>
    <message>
        <source>The image was read twice (faint print darkened, small print enlarged): the first reading is shown, its figures agree better.</source>
        <translation>Das Bild wurde zweimal gelesen (blasser Druck dunkler, kleiner Druck größer): die erste Lesung wird gezeigt, ihre Zahlen stimmen besser überein.</translation>
    </message>
    <message>
        <source>No item lines were read from this image. Add the rows by hand, or Cancel.</source>
        <translation>Aus diesem Bild wurden keine Artikelzeilen gelesen. Fügen Sie die Zeilen von Hand hinzu, oder Abbrechen.</translation>
    </message>
    <message>
        <source>The marked rows were hard to read: check them against the receipt.</source>
        <translation>Die markierten Zeilen waren schwer zu lesen: prüfen Sie sie am Kassenbon.</translation>
    </message>
    <message>
        <source>Receipt from Image - %1</source>
        <translation>Kassenbon aus Bild - %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Per Pound</source>
        <translation>Pro Pfund</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Zeilenbetrag</translation>
    </message>
    <message>
        <source>Read As</source>
        <translation>Gelesen als</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Row</source>
        <translation>Zeile &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> (price %1, less %2 discount)</source>
        <translation> (Preis %1, abzüglich %2 Rabatt)</translation>
    </message>
    <message>
        <source>The reader was not sure of this line.</source>
        <translation>Der Leser war sich bei dieser Zeile nicht sicher.</translation>
    </message>
    <message>
        <source>Close the review and throw away the changes made to its rows? Nothing of this receipt is stored.</source>
        <translation>Die Prüfansicht schließen und die Änderungen an ihren Zeilen verwerfen? Nichts von diesem Kassenbon wird gespeichert.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>There are no rows to store.</source>
        <translation>Es gibt keine Zeilen zum Speichern.</translation>
    </message>
    <message>
        <source>Receipt subtotal</source>
        <translation>Zwischensumme des Kassenbons</translation>
    </message>
    <message>
        <source>Receipt total</source>
        <translation>Summe des Kassenbons</translation>
    </message>
    <message>
        <source>Sum of the lines: %1</source>
        <translation>Summe der Zeilen: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Receipt total: not read</source>
        <translation>Summe des Kassenbons: nicht gelesen</translation>
    </message>
    <message>
        <source> (total %1%2, unsure)</source>
        <translation> (Summe %1%2, unsicher)</translation>
    </message>
    <message>
        <source>The receipt was not stored.</source>
        <translation>Der Kassenbon wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The receipt was stored, but the names learned from it could not be saved.</source>
        <translation>Der Kassenbon wurde gespeichert, aber die daraus gelernten Namen konnten nicht gesichert werden.</translation>
    </message>
</context>
<context>
    <name>RecordDeletion</name>
    <message>
        <source>The %1 could not be deleted.</source>
        <translation>Der %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The %1 was deleted, but the %2 could not be read again.</source>
        <translation>Der %1 wurde gelöscht, aber die %2 konnten nicht neu gelesen werden.</translation>
    </message>
    <message>
        <source>The %1 could not be put back.</source>
        <translation>Der %1 konnte nicht zurückgeholt werden.</translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <source>nothing was deleted</source>
        <translation>es wurde nichts gelöscht</translation>
    </message>
    <message>
        <source>The %1 shown was changed or deleted by another program after it was shown here, so %2. Records &gt; Refresh Records shows what is stored now.</source>
        <translation>Der angezeigte %1 wurde von einem anderen Programm geändert oder gelöscht, nachdem er hier angezeigt wurde; %2. Datensätze &gt; Aktualisieren zeigt, was jetzt gespeichert ist.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be stored in the field %2: %3.</source>
        <translation>Der Text „%1“ kann nicht im Feld %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>it needs a number</source>
        <translation>es braucht eine Zahl</translation>
    </message>
    <message>
        <source>it needs a real date</source>
        <translation>es braucht ein gültiges Datum</translation>
    </message>
    <message>
        <source>it needs 0 or 1</source>
        <translation>es braucht 0 oder 1</translation>
    </message>
    <message>
        <source>it needs a whole number</source>
        <translation>es braucht eine ganze Zahl</translation>
    </message>
    <message>
        <source>it was not overwritten and nothing was stored</source>
        <translation>es wurde nicht überschrieben und nichts gespeichert</translation>
    </message>
</context>
<context>
    <name>RecordsCommands</name>
    <message>
        <source>; the lists are read again to show them as they are now.</source>
        <translation>; die Listen werden neu gelesen, um sie zu zeigen, wie sie jetzt sind.</translation>
    </message>
    <message>
        <source>Change all entries for %1 to:

Please enter the new date!</source>
        <translation>Alle Einträge vom %1 ändern auf:

Bitte geben Sie das neue Datum ein!</translation>
    </message>
    <message>
        <source>
Type it as %1, for example %2.</source>
        <translation>
Schreiben Sie es als %1, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>Changing the date...</source>
        <translation>Das Datum wird geändert...</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>No purchase is dated %1 any more, so nothing was changed. Another program may have changed or deleted those purchases</source>
        <translation>Kein Kauf ist mehr auf den %1 datiert, daher wurde nichts geändert. Ein anderes Programm hat diese Käufe vielleicht geändert oder gelöscht</translation>
    </message>
    <message>
        <source>All entries for %1 have been changed to -&gt; %2</source>
        <translation>Alle Einträge vom %1 wurden geändert auf -&gt; %2</translation>
    </message>
    <message>
        <source>You must first select the item that you want to change!</source>
        <translation>Wählen Sie zuerst den Artikel, den Sie ändern möchten!</translation>
    </message>
    <message>
        <source>Please enter the new Item name for: %1</source>
        <translation>Bitte geben Sie den neuen Artikelnamen ein für: %1</translation>
    </message>
    <message>
        <source>Renaming the item...</source>
        <translation>Der Artikel wird umbenannt...</translation>
    </message>
    <message>
        <source>The item could not be renamed.</source>
        <translation>Der Artikel konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Reading the lists...</source>
        <translation>Die Listen werden gelesen...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a purchase date. Choose the date whose entries are to change in the Purchase Dates list, then try again.</source>
        <translation>„%1“ ist kein Einkaufsdatum. Wählen Sie in der Liste Einkaufsdaten das Datum, dessen Einträge sich ändern sollen, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Enter the new date as month/day/year, for example %2. Nothing was changed.</source>
        <translation>„%1“ ist kein Datum. Geben Sie das neue Datum als Monat/Tag/Jahr ein, zum Beispiel %2. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Einkäufe</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Gutscheine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>There are no backups in %1 yet.</source>
        <translation>In %1 gibt es noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>The backups in %1, newest first:</source>
        <translation>Die Sicherungen in %1, die neueste zuerst:</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>The backup was not restored.</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>The backup made %1 was restored.</source>
        <translation>Die Sicherung vom %1 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restore the backup made %1? It holds %2 purchases and %3 coupons. Everything stored since then is replaced; the database as it is now is backed up first.</source>
        <translation>Die Sicherung vom %1 wiederherstellen? Sie enthält %2 Einkäufe und %3 Gutscheine. Alles seither Gespeicherte wird ersetzt; die Datenbank, wie sie jetzt ist, wird zuerst gesichert.</translation>
    </message>
    <message>
        <source>Restore the backup without one of the database as it is now? What was stored since the backup is lost then.</source>
        <translation>Die Sicherung wiederherstellen, ohne die Datenbank, wie sie jetzt ist, zu sichern? Was seit der Sicherung gespeichert wurde, geht dann verloren.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>ein Datum</translation>
    </message>
    <message>
        <source>a yes/no flag</source>
        <translation>ein Ja/Nein-Kennzeichen</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The file %1 exists already; it was left unchanged.</source>
        <translation>Die Datei %1 gibt es schon; sie wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>&quot;%1&quot; is not a database address; it takes the form postgresql://user@host:port/name.</source>
        <translation>„%1“ ist keine Datenbankadresse; sie hat die Form postgresql://benutzer@host:port/name.</translation>
    </message>
    <message>
        <source>The database address must not hold a password: the program never keeps one. Give it in ~/.pgpass, or type it when the program asks.</source>
        <translation>Die Datenbankadresse darf kein Passwort enthalten: das Programm speichert nie eines. Geben Sie es in ~/.pgpass an oder tippen Sie es ein, wenn das Programm danach fragt.</translation>
    </message>
    <message>
        <source>The database address has an option the program does not know: %1.</source>
        <translation>Die Datenbankadresse hat eine Option, die das Programm nicht kennt: %1.</translation>
    </message>
    <message>
        <source>The sslmode %1 is not one of %2.</source>
        <translation>Der sslmode %1 ist keiner von %2.</translation>
    </message>
    <message>
        <source>The database address names no database: postgresql://user@host:port/name.</source>
        <translation>Die Datenbankadresse nennt keine Datenbank: postgresql://benutzer@host:port/name.</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <source>The database driver gives no access to the server&apos;s connection.</source>
        <translation>Der Datenbanktreiber gibt keinen Zugang zur Verbindung des Servers.</translation>
    </message>
    <message>
        <source>The database driver gives no access to its engine.</source>
        <translation>Der Datenbanktreiber gibt keinen Zugang zu seiner Engine.</translation>
    </message>
    <message>
        <source>The copy does not hold what was read, so it was not kept: read %1, copied %2.</source>
        <translation>Die Kopie enthält nicht, was gelesen wurde, und wurde deshalb nicht behalten: gelesen %1, kopiert %2.</translation>
    </message>
    <message>
        <source>%1 purchases (prices %2, line totals %3), %4 coupons (values %5), %6 help texts</source>
        <translation>%1 Einkäufe (Preise %2, Zeilensummen %3), %4 Gutscheine (Werte %5), %6 Hilfetexte</translation>
    </message>
    <message>
        <source>The shared database holds purchases or coupons already (%1); the file is copied only into an empty one. Nothing was copied.</source>
        <translation>Die gemeinsame Datenbank enthält schon Einkäufe oder Gutscheine (%1); die Datei wird nur in eine leere kopiert. Nichts wurde kopiert.</translation>
    </message>
</context>
<context>
    <name>SharedDatabase</name>
    <message>
        <source>Password for %1:</source>
        <translation>Passwort für %1:</translation>
    </message>
    <message>
        <source>The shared database cannot be used.</source>
        <translation>Die gemeinsame Datenbank kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 purchases, %2 coupons</source>
        <translation>%1 Einkäufe, %2 Gutscheine</translation>
    </message>
    <message>
        <source>There is no database file %1. The shared database on %2 holds %3; last purchase %4.

Copy the shared database to the file and use that?</source>
        <translation>Es gibt keine Datenbankdatei %1. Die gemeinsame Datenbank auf %2 enthält %3; letzter Kauf %4.

Die gemeinsame Datenbank in die Datei kopieren und diese verwenden?</translation>
    </message>
    <message>
        <source>The database file holds other data than the shared database:

The file %1: %2; last purchase %3; the file last changed %4.
The shared database on %5: %6; last purchase %7.

Use the file as it is, or copy the shared database to the file first (the file as it is now is kept as a backup)?</source>
        <translation>Die Datenbankdatei enthält andere Daten als die gemeinsame Datenbank:

Die Datei %1: %2; letzter Kauf %3; zuletzt geändert %4.
Die gemeinsame Datenbank auf %5: %6; letzter Kauf %7.

Die Datei so verwenden, wie sie ist, oder zuerst die gemeinsame Datenbank in die Datei kopieren (die Datei, wie sie jetzt ist, bleibt als Sicherung)?</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read (%2).

Copy the shared database to the file and use that?</source>
        <translation>Die Datenbankdatei %1 kann nicht gelesen werden (%2).

Die gemeinsame Datenbank in die Datei kopieren und diese verwenden?</translation>
    </message>
    <message>
        <source>Use the &amp;File</source>
        <translation>&amp;Datei verwenden</translation>
    </message>
    <message>
        <source>&amp;Copy Shared Database to File...</source>
        <translation>Gemeinsame Datenbank in die Datei &amp;kopieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The shared database was copied to %1: %2.</source>
        <translation>Die gemeinsame Datenbank wurde nach %1 kopiert: %2.</translation>
    </message>
    <message>
        <source>The shared database was copied to %1: %2. The file as it was is kept as the backup %3.</source>
        <translation>Die gemeinsame Datenbank wurde nach %1 kopiert: %2. Die Datei, wie sie war, bleibt als Sicherung %3.</translation>
    </message>
    <message>
        <source>The shared database was not copied to the file.</source>
        <translation>Die gemeinsame Datenbank wurde nicht in die Datei kopiert.</translation>
    </message>
    <message>
        <source>Copy Database File to Server</source>
        <translation>Datenbankdatei auf den Server kopieren</translation>
    </message>
    <message>
        <source>The database file was not copied to the server.</source>
        <translation>Die Datenbankdatei wurde nicht auf den Server kopiert.</translation>
    </message>
    <message>
        <source>The database file was copied to %1: %2, the same as in the file. Use the shared database now?</source>
        <translation>Die Datenbankdatei wurde nach %1 kopiert: %2, genauso wie in der Datei. Die gemeinsame Datenbank jetzt verwenden?</translation>
    </message>
    <message>
        <source>The copy could not take the name %1: %2.</source>
        <translation>Die Kopie konnte den Namen %1 nicht erhalten: %2.</translation>
    </message>
</context>
<context>
    <name>SharedDatabaseDialog</name>
    <message>
        <source>Without TLS the purchases, and the password if the server asks for one, cross the network readable by anyone on it.</source>
        <translation>Ohne TLS gehen die Einkäufe, und das Passwort, falls der Server eins verlangt, für jeden im Netz lesbar über das Netz.</translation>
    </message>
    <message>
        <source>Use Shared Database</source>
        <translation>Gemeinsame Datenbank verwenden</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Used &amp;before:</source>
        <translation>&amp;Zuvor verwendet:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;TLS (sslmode):</source>
        <translation>&amp;TLS (sslmode):</translation>
    </message>
</context>
<context>
    <name>ShoppingListFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than %3, the most a shopping list can hold; it was not read. Start a new list.</source>
        <translation>%1 ist %2 Byte groß, mehr als %3, das Höchste, was eine Einkaufsliste fassen kann; sie wurde nicht gelesen. Beginnen Sie eine neue Liste.</translation>
    </message>
    <message>
        <source>%1 would be %2 bytes, more than %3, the most a shopping list can hold; nothing was added to it. Start a new list.</source>
        <translation>%1 wäre %2 Byte groß, mehr als %3, das Höchste, was eine Einkaufsliste fassen kann; es wurde nichts hinzugefügt. Beginnen Sie eine neue Liste.</translation>
    </message>
</context>
<context>
    <name>ShoppingPage</name>
    <message>
        <source>Items List</source>
        <translation>Artikelliste</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Start New List</source>
        <translation>Neue Liste beginnen</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Price Per Pound --&gt;</source>
        <translation>Preis pro Pfund --&gt;</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Have Coupon    --&gt;</source>
        <translation>Gutschein da   --&gt;</translation>
    </message>
    <message>
        <source>Save to Provendo List</source>
        <translation>Auf die Liste setzen</translation>
    </message>
    <message>
        <source>Query for Coupon</source>
        <translation>Gutschein suchen</translation>
    </message>
    <message>
        <source>Total Per Item:</source>
        <translation>Summe je Artikel:</translation>
    </message>
    <message>
        <source>Total List Cost:</source>
        <translation>Summe der Liste:</translation>
    </message>
    <message>
        <source>List Complete</source>
        <translation>Liste fertig</translation>
    </message>
    <message>
        <source>Bought %1 of %2: %3</source>
        <translation>Gekauft %1 von %2: %3</translation>
    </message>
    <message>
        <source>Ticked off on the phone:</source>
        <translation>Auf dem Handy abgehakt:</translation>
    </message>
    <message>
        <source>Price &amp;History...</source>
        <translation>&amp;Preisverlauf...</translation>
    </message>
    <message>
        <source>No price paid for %1 is on file.</source>
        <translation>Für %1 ist kein bezahlter Preis gespeichert.</translation>
    </message>
    <message>
        <source>Lowest price paid for %1: %2 on %3
Average price paid: %4 over %5</source>
        <translation>Niedrigster bezahlter Preis für %1: %2 am %3
Durchschnittlich bezahlt: %4 über %5</translation>
    </message>
    <message>
        <source>1 purchase</source>
        <translation>1 Kauf</translation>
    </message>
    <message>
        <source>%1 purchases</source>
        <translation>%1 Käufe</translation>
    </message>
    <message>
        <source>The new list could not be started.
%1</source>
        <translation>Die neue Liste konnte nicht begonnen werden.
%1</translation>
    </message>
    <message>
        <source>The total of the list in %1 cannot be read: line %2 holds no amount of money that can be added up. The list goes on from 0.00.</source>
        <translation>Die Summe der Liste in %1 kann nicht gelesen werden: Zeile %2 enthält keinen Betrag, der sich addieren lässt. Die Liste geht bei 0.00 weiter.</translation>
    </message>
    <message>
        <source>The item was not added to the list.
%1</source>
        <translation>Der Artikel wurde nicht auf die Liste gesetzt.
%1</translation>
    </message>
    <message>
        <source>%1 is no longer in the purchase history, so it was not added to the list.</source>
        <translation>%1 ist nicht mehr in der Einkaufsgeschichte, daher wurde er nicht auf die Liste gesetzt.</translation>
    </message>
    <message>
        <source>%1 has been bought under a brand since, so it was not added to the list: choose its brand on Make Provendo List.</source>
        <translation>%1 wurde seither unter einer Marke gekauft, daher wurde er nicht auf die Liste gesetzt: wählen Sie seine Marke auf „Provendo-Liste machen“.</translation>
    </message>
    <message>
        <source>The list could not be completed.
%1</source>
        <translation>Die Liste konnte nicht abgeschlossen werden.
%1</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a second copy started on the same database would not be stopped, and two copies adding to one shopping list make its total wrong.</source>
        <translation>eine zweite Kopie, die auf derselben Datenbank gestartet wird, würde nicht verhindert, und zwei Kopien, die dieselbe Einkaufsliste ergänzen, machen ihre Summe falsch.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Entfernen Sie %1</translation>
    </message>
    <message>
        <source>Remove the folder %1 (move what it holds elsewhere first)</source>
        <translation>Entfernen Sie den Ordner %1 (verschieben Sie vorher seinen Inhalt an einen anderen Ort)</translation>
    </message>
    <message>
        <source>Remove the link %1</source>
        <translation>Entfernen Sie den Link %1</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is %2, not the program&apos;s lock file, so Provendo List runs without its lock: %3 %4 and start the program again.</source>
        <translation>%1 ist %2, nicht die Sperrdatei des Programms; Provendo List läuft deshalb ohne Sperre: %3 %4 und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>The lock %1 cannot be made (the folder is read-only or cannot be written), so Provendo List runs without it: %2</source>
        <translation>Die Sperre %1 kann nicht angelegt werden (der Ordner ist schreibgeschützt oder nicht beschreibbar); Provendo List läuft deshalb ohne sie: %2</translation>
    </message>
    <message>
        <source>without a lock: a second copy may run</source>
        <translation>ohne Sperre: eine zweite Kopie kann laufen</translation>
    </message>
    <message>
        <source>Provendo List is already open on the database %1, which %2 in the folder %3 links to; its window was brought to the front.</source>
        <translation>Provendo List ist bereits mit der Datenbank %1 geöffnet, auf die %2 im Ordner %3 verweist; sein Fenster wurde in den Vordergrund geholt.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the database %1, which %2 in the folder %3 links to. Use the window that is open, or close it before starting the program again.</source>
        <translation>Provendo List ist bereits mit der Datenbank %1 geöffnet, auf die %2 im Ordner %3 verweist. Verwenden Sie das geöffnete Fenster, oder schließen Sie es, bevor Sie das Programm erneut starten.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1; its window was brought to the front.</source>
        <translation>Provendo List ist bereits mit dem Ordner %1 geöffnet; sein Fenster wurde in den Vordergrund geholt.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1. Use the window that is open, or close it before starting the program again.</source>
        <translation>Provendo List ist bereits mit dem Ordner %1 geöffnet. Verwenden Sie das geöffnete Fenster, oder schließen Sie es, bevor Sie das Programm erneut starten.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1, so the backup was not restored. Close its window first, then restore the backup again.</source>
        <translation>Provendo List ist bereits mit dem Ordner %1 geöffnet; die Sicherung wurde deshalb nicht wiederhergestellt. Schließen Sie zuerst sein Fenster und stellen Sie die Sicherung dann erneut wieder her.</translation>
    </message>
</context>
<context>
    <name>SpendingWindow</name>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>Spending by Month</source>
        <translation>Ausgaben pro Monat</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>Reading the purchase history...</source>
        <translation>Die Einkaufsgeschichte wird gelesen...</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle Jahre</translation>
    </message>
    <message>
        <source>Every purchase has a date and a line total; none was left out.</source>
        <translation>Jeder Kauf hat ein Datum und einen Zeilenbetrag; keiner wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Left out: %1 without a date, %2 without a line total.</source>
        <translation>Ausgelassen: %1 ohne Datum, %2 ohne Zeilenbetrag.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Spending by year</source>
        <translation>Ausgaben pro Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Spending by month, %1</source>
        <translation>Ausgaben pro Monat, %1</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>Average per trip</source>
        <translation>Durchschnitt je Einkauf</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Einkäufe</translation>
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
        <translation>Planen. Einkaufen. Sparen.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Provendo List keeps a household&apos;s purchase history, builds shopping lists from it and keeps its store coupons.</source>
        <translation>Provendo List führt die Einkaufsgeschichte eines Haushalts, erstellt daraus Einkaufslisten und verwaltet seine Gutscheine.</translation>
    </message>
    <message>
        <source>Keep the data (Provendo2.mdb, the lists, the backups) in &lt;dir&gt;. Without it: the program&apos;s own folder when it holds Provendo2.mdb, otherwise the user&apos;s data folder.</source>
        <translation>Die Daten (Provendo2.mdb, die Listen, die Sicherungen) in &lt;Ordner&gt; halten. Ohne diese Option: der Ordner des Programms, wenn er Provendo2.mdb enthält, sonst der Datenordner des Benutzers.</translation>
    </message>
    <message>
        <source>dir</source>
        <comment>the value of --folder</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Restore the backup &lt;file&gt; into the database, as File &gt; Restore Backup does, then start.</source>
        <translation>Die Sicherung &lt;Datei&gt; in die Datenbank zurückspielen, wie Datei &gt; Sicherung wiederherstellen, und dann starten.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value of --restore</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Use the shared database at &lt;url&gt; (postgresql://user@host:port/name) instead of the file; remembered for the next start.</source>
        <translation>Die gemeinsame Datenbank unter &lt;URL&gt; (postgresql://benutzer@host:port/name) statt der Datei verwenden; wird für den nächsten Start gemerkt.</translation>
    </message>
    <message>
        <source>url</source>
        <comment>the value of --database</comment>
        <translation>URL</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder braucht einen Ordner.</translation>
    </message>
    <message>
        <source>--restore needs a backup file.</source>
        <translation>--restore braucht eine Sicherungsdatei.</translation>
    </message>
    <message>
        <source>--database needs an address postgresql://user@host:port/name.</source>
        <translation>--database braucht eine Adresse postgresql://benutzer@host:port/name.</translation>
    </message>
    <message>
        <source>The shared database cannot be opened:

%1</source>
        <translation>Die gemeinsame Datenbank kann nicht geöffnet werden:

%1</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Use Database &amp;File</source>
        <translation>Datenbank&amp;datei verwenden</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which does not exist (a dangling link). The program keeps its data in a folder: make the folder the link names, or name another folder with --folder.</source>
        <translation>%1 ist ein symbolischer Link auf %2, das es nicht gibt (ein verwaister Link). Das Programm hält seine Daten in einem Ordner: Legen Sie den Ordner an, den der Link nennt, oder nennen Sie mit --folder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. The program keeps its data in a folder: name a folder with --folder.</source>
        <translation>%1 ist eine Datei, kein Ordner. Das Programm hält seine Daten in einem Ordner: Nennen Sie mit --folder einen Ordner.</translation>
    </message>
    <message>
        <source>There is no database in the folder %1 yet. Make a new, empty one there?</source>
        <translation>Im Ordner %1 gibt es noch keine Datenbank. Dort eine neue, leere anlegen?</translation>
    </message>
    <message>
        <source>

On a second computer of the household, use the shared database on the server instead.</source>
        <translation>

Auf einem zweiten Computer des Haushalts verwenden Sie stattdessen die gemeinsame Datenbank auf dem Server.</translation>
    </message>
    <message>
        <source>Make a &amp;New File</source>
        <translation>&amp;Neue Datei anlegen</translation>
    </message>
    <message>
        <source>Use a &amp;shared database...</source>
        <translation>&amp;Gemeinsame Datenbank verwenden...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Jetzt nicht</translation>
    </message>
    <message>
        <source>The folder %1 could not be made; check that its parent folder can be written.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden; prüfen Sie, ob sein übergeordneter Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>The new database could not be made.</source>
        <translation>Die neue Datenbank konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The backup was not restored.</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>There is no database in the folder %1 to restore it into.</source>
        <translation>Im Ordner %1 gibt es keine Datenbank, in die sie zurückgespielt werden könnte.</translation>
    </message>
    <message>
        <source>%1 is the database itself.</source>
        <translation>%1 ist die Datenbank selbst.</translation>
    </message>
    <message>
        <source>Restore the backup without one of the database as it is now? What was stored since the backup is lost then.</source>
        <translation>Die Sicherung zurückspielen, ohne die Datenbank im jetzigen Zustand zu sichern? Was seit der Sicherung gespeichert wurde, geht dann verloren.</translation>
    </message>
    <message>
        <source>The backup %1 was restored.
</source>
        <translation>Die Sicherung %1 wurde wiederhergestellt.
</translation>
    </message>
    <message>
        <source>%1

Restore a backup of the database? The newest backup that can be read is chosen; the database as it is now is backed up first.</source>
        <translation>%1

Eine Sicherung der Datenbank wiederherstellen? Die neueste lesbare Sicherung wird gewählt; die Datenbank im jetzigen Zustand wird vorher gesichert.</translation>
    </message>
</context>
<context>
    <name>TableCsv</name>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>%1 is not a plain file but %2, so it was left as it is. Remove it or move it elsewhere, then try again.</source>
        <translation>%1 ist keine gewöhnliche Datei, sondern %2, und wurde deshalb so gelassen, wie es ist. Entfernen Sie es oder verschieben Sie es an einen anderen Ort und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 is a hard link: it is one of %2 names of the same file, so it was left as it is. Remove it or move it elsewhere, then try again.</source>
        <translation>%1 ist ein harter Link: einer von %2 Namen derselben Datei, und wurde deshalb so gelassen, wie er ist. Entfernen Sie ihn oder verschieben Sie ihn an einen anderen Ort und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the disk is full. Make room on it and try again</source>
        <translation>der Datenträger ist voll. Schaffen Sie Platz darauf und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>the disk is full for this user (the disk quota is used up). Make room and try again</source>
        <translation>der Datenträger ist für diesen Benutzer voll (das Kontingent ist aufgebraucht). Schaffen Sie Platz und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>access is denied (the file or its folder is protected)</source>
        <translation>der Zugriff wird verweigert (die Datei oder ihr Ordner ist geschützt)</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>sein Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of its folder&apos;s path is not a folder</source>
        <translation>ein Teil des Ordnerpfads ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link, or its path has too many of them</source>
        <translation>es ist ein symbolischer Link, oder sein Pfad enthält zu viele davon</translation>
    </message>
    <message>
        <source>its name or path is too long</source>
        <translation>sein Name oder Pfad ist zu lang</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>the file has grown too large</source>
        <translation>die Datei ist zu groß geworden</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>it is not a file on a disk</source>
        <translation>es ist keine Datei auf einem Datenträger</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>it is %1, not a plain file.</source>
        <translation>es ist %1, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>(the part written could not be taken out again)</source>
        <translation>(der geschriebene Teil konnte nicht wieder entfernt werden)</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>TypedDateEdit</name>
    <message>
        <source>There is no month %1</source>
        <translation>Es gibt keinen Monat %1</translation>
    </message>
    <message>
        <source>There is no day %1</source>
        <translation>Es gibt keinen Tag %1</translation>
    </message>
    <message>
        <source>The box takes the years %1 to %2, not %3</source>
        <translation>Das Feld nimmt die Jahre %1 bis %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 has no day %2</source>
        <translation>Der %1 hat keinen Tag %2</translation>
    </message>
    <message>
        <source>%1 %2 has no day %3</source>
        <translation>Der %1 %2 hat keinen Tag %3</translation>
    </message>
    <message>
        <source>%1; the box keeps %2.</source>
        <translation>%1; das Feld behält %2.</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>%1 User Guide</source>
        <translation>%1 – Benutzerhandbuch</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The guide to every command of the program</source>
        <translation>Die Anleitung zu jedem Befehl des Programms</translation>
    </message>
</context>
</TS>
