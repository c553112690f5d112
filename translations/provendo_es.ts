<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CouponsPage</name>
    <message>
        <source>&amp;Enter Coupons</source>
        <translation>I&amp;ntroducir cupones</translation>
    </message>
    <message>
        <source>&amp;Update Record</source>
        <translation>&amp;Guardar registro</translation>
    </message>
    <message>
        <source>Coupon Type</source>
        <translation>Tipo de cupón</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>Ar&amp;tículo</translation>
    </message>
    <message>
        <source>Coupons:</source>
        <translation>Cupones:</translation>
    </message>
    <message>
        <source>&amp;Brand or Type</source>
        <translation>&amp;Marca o tipo</translation>
    </message>
    <message>
        <source>&amp;Value</source>
        <translation>&amp;Valor</translation>
    </message>
    <message>
        <source>&amp;Four letter store code   Press tab for VCP.</source>
        <translation>Tien&amp;da (4 letras), Tab: VCP</translation>
    </message>
    <message>
        <source>&amp;Expires</source>
        <translation>Cad&amp;uca</translation>
    </message>
    <message>
        <source>2 for 1...3 for 2...ect.</source>
        <translation>2 por 1...3 por 2...etc.</translation>
    </message>
    <message>
        <source>Finished Entering</source>
        <translation>Terminar entrada</translation>
    </message>
</context>
<context>
    <name>InstructionsDialog</name>
    <message>
        <source>Provendo List Instructions</source>
        <translation>Provendo List – Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Provendo List Version 2.0</source>
        <translation>Provendo List versión 2.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>&amp;Consultas</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>Enter Receipt from &amp;Image...</source>
        <translation>Leer un tique desde una &amp;imagen...</translation>
    </message>
    <message>
        <source>&amp;Print Coupon List</source>
        <translation>Imprimir lista de c&amp;upones</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>Export to &amp;CSV...</source>
        <translation>&amp;Exportar a CSV...</translation>
    </message>
    <message>
        <source>I&amp;mport Purchases from CSV...</source>
        <translation>Importar co&amp;mpras desde CSV...</translation>
    </message>
    <message>
        <source>Import C&amp;oupons from CSV...</source>
        <translation>Importar cup&amp;ones desde CSV...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Refresh Records</source>
        <translation>&amp;Actualizar registros</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <translation>&amp;Borrar registro</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Deshacer borrado</translation>
    </message>
    <message>
        <source>&amp;Change Date</source>
        <translation>Cambiar &amp;fecha</translation>
    </message>
    <message>
        <source>Change Item &amp;Name</source>
        <translation>Cambiar &amp;nombre del artículo</translation>
    </message>
    <message>
        <source>Delete &amp;Expired Coupons</source>
        <translation>Borrar cupones &amp;caducados</translation>
    </message>
    <message>
        <source>&amp;Average Expense</source>
        <translation>Gasto &amp;medio</translation>
    </message>
    <message>
        <source>Total Cost (&amp;Item)</source>
        <translation>Coste total (&amp;artículo)</translation>
    </message>
    <message>
        <source>&amp;Total Expense</source>
        <translation>Gasto &amp;total</translation>
    </message>
    <message>
        <source>Price &amp;History...</source>
        <translation>&amp;Historial de precios...</translation>
    </message>
    <message>
        <source>Spending by &amp;Month...</source>
        <translation>Gasto por me&amp;s...</translation>
    </message>
    <message>
        <source>What&apos;s &amp;Due...</source>
        <translation>&amp;Pendiente de compra...</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>Im&amp;primir lista</translation>
    </message>
    <message>
        <source>&amp;Program Instructions</source>
        <translation>Instrucciones del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;About Provendo List...</source>
        <translation>Acerca &amp;de Provendo List...</translation>
    </message>
    <message>
        <source> - Shared database </source>
        <translation> - Base compartida </translation>
    </message>
    <message>
        <source>Provendo Items</source>
        <translation>Compras Provendo</translation>
    </message>
    <message>
        <source>Make Provendo List</source>
        <translation>Hacer la lista</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Cupones</translation>
    </message>
    <message>
        <source>Use S&amp;hared Database...</source>
        <translation>Usar base de datos &amp;compartida...</translation>
    </message>
    <message>
        <source>Use Database &amp;File...</source>
        <translation>Usar archivo de base de &amp;datos...</translation>
    </message>
    <message>
        <source>Cop&amp;y Database File to Server...</source>
        <translation>Copiar archivo al ser&amp;vidor...</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
</context>
<context>
    <name>PurchasesPage</name>
    <message>
        <source>Purchase Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>List total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Six pack, dozen, half case, case</source>
        <translation>Pack, docena, cajas</translation>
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
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Brand or Type:</source>
        <translation>Marca o tipo:</translation>
    </message>
    <message>
        <source>Price Per Pound</source>
        <translation>Precio por libra</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Precio total</translation>
    </message>
    <message>
        <source>&amp;Update Record</source>
        <translation>&amp;Guardar registro</translation>
    </message>
    <message>
        <source>&amp;Enter Receipt Information</source>
        <translation>I&amp;ntroducir tique</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Finished Entering</source>
        <translation>Terminar entrada</translation>
    </message>
</context>
<context>
    <name>ShoppingPage</name>
    <message>
        <source>Items List</source>
        <translation>Lista de artículos</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Start New List</source>
        <translation>Nueva lista</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Price Per Pound --&gt;</source>
        <translation>Precio por libra --&gt;</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Have Coupon    --&gt;</source>
        <translation>Hay cupón    --&gt;</translation>
    </message>
    <message>
        <source>Save to Provendo List</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Query for Coupon</source>
        <translation>Buscar cupón</translation>
    </message>
    <message>
        <source>Total Per Item:</source>
        <translation>Total por artículo:</translation>
    </message>
    <message>
        <source>Total List Cost:</source>
        <translation>Total de la lista:</translation>
    </message>
    <message>
        <source>List Complete</source>
        <translation>Lista completa</translation>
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
        <translation>%1 – Guía del usuario</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>The guide to every command of the program</source>
        <translation>La guía de cada orden del programa</translation>
    </message>
</context>
</TS>
