<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Provendo List 2.0</source>
        <translation>Provendo List 2.0</translation>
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
