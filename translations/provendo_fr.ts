<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
