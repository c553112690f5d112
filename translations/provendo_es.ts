<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>The items bought on the purchase date chosen, or every item</source>
        <translation>Los artículos comprados en la fecha elegida, o todos</translation>
    </message>
    <message>
        <source>The dates of the trips, newest last</source>
        <translation>Las fechas de las compras, la más reciente al final</translation>
    </message>
    <message>
        <source>Add [6] to the item</source>
        <translation>Añadir [6] al artículo</translation>
    </message>
    <message>
        <source>Add [12] to the item</source>
        <translation>Añadir [12] al artículo</translation>
    </message>
    <message>
        <source>Add [24] to the item</source>
        <translation>Añadir [24] al artículo</translation>
    </message>
    <message>
        <source>Every item bought</source>
        <translation>Todos los artículos comprados</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>The brands of the item chosen</source>
        <translation>Las marcas del artículo elegido</translation>
    </message>
    <message>
        <source>The stores with coupons</source>
        <translation>Las tiendas con cupones</translation>
    </message>
    <message>
        <source>Coupon items</source>
        <translation>Artículos con cupones</translation>
    </message>
    <message>
        <source>The items with coupons at the store chosen</source>
        <translation>Los artículos con cupones en la tienda elegida</translation>
    </message>
    <message>
        <source>Step through the items</source>
        <translation>Recorrer los artículos</translation>
    </message>
    <message>
        <source>Steps from one item with coupons to the next</source>
        <translation>Pasa de un artículo con cupones al siguiente</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The program has run out of memory and must close. Everything already stored is kept; anything typed but not yet stored is lost.</source>
        <translation>El programa se ha quedado sin memoria y debe cerrarse. Todo lo ya guardado se conserva; lo escrito y aún no guardado se pierde.</translation>
    </message>
</context>
<context>
    <name>BackgroundBackup</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backing up the shared database...</source>
        <translation>Copiando la base de datos compartida...</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the shared database was made: %1</source>
        <translation>Se ha hecho la copia de seguridad de hoy de la base compartida: %1</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the shared database was cancelled; it is made at the next start.</source>
        <translation>Se ha cancelado la copia de seguridad de hoy de la base compartida; se hará en el próximo arranque.</translation>
    </message>
    <message>
        <source>No backup of the database could be made: %1</source>
        <translation>No se pudo hacer ninguna copia de seguridad de la base de datos: %1</translation>
    </message>
</context>
<context>
    <name>BackupPrompt</name>
    <message>
        <source>No backup of the database could be made:

%1

%2</source>
        <translation>No se pudo hacer ninguna copia de seguridad de la base de datos:

%1

%2</translation>
    </message>
    <message>
        <source>Backing up the database...</source>
        <translation>Haciendo la copia de seguridad...</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Comprobando la copia de seguridad...</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Restaurando la copia de seguridad...</translation>
    </message>
    <message>
        <source>Opening the database...</source>
        <translation>Abriendo la base de datos...</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>se canceló</translation>
    </message>
    <message>
        <source>Go on without a backup? The change cannot be undone then.</source>
        <translation>¿Seguir sin copia de seguridad? Entonces el cambio no se podrá deshacer.</translation>
    </message>
    <message>
        <source>Start the program without today&apos;s backup?</source>
        <translation>¿Iniciar el programa sin la copia de seguridad de hoy?</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore, and there is no copy of it as it was before:

%1</source>
        <translation>La base de datos no se puede abrir tras la restauración y no hay copia de como estaba antes:

%1</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore:

%1

The copy made just before it, %2, could not be put back: %3</source>
        <translation>La base de datos no se puede abrir tras la restauración:

%1

La copia hecha justo antes, %2, no se pudo devolver: %3</translation>
    </message>
    <message>
        <source>The database cannot be opened after the restore, so the copy made just before it was put back; the database is as it was.

%1</source>
        <translation>La base de datos no se puede abrir tras la restauración, así que se devolvió la copia hecha justo antes; la base está como estaba.

%1</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 could not be written: check that the folder %2 can be written (%3).</source>
        <translation>No se ha podido escribir %1: compruebe que se puede escribir en la carpeta %2 (%3).</translation>
    </message>
    <message>
        <source>%1 could not be written: the disk is full (%2).</source>
        <translation>No se ha podido escribir %1: el disco está lleno (%2).</translation>
    </message>
    <message>
        <source>The database is locked by another program; close it and try again (%1).</source>
        <translation>Otro programa tiene bloqueada la base de datos; ciérrelo y vuelva a intentarlo (%1).</translation>
    </message>
    <message>
        <source>The file is not a database, or it is damaged (%1).</source>
        <translation>El archivo no es una base de datos o está dañado (%1).</translation>
    </message>
    <message>
        <source>%1 could not be written, or the database read; check the disk (%2).</source>
        <translation>No se ha podido escribir %1 o leer la base de datos; compruebe el disco (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>No se ha podido escribir %1 (%2).</translation>
    </message>
    <message>
        <source>the table %1</source>
        <translation>la tabla %1</translation>
    </message>
    <message>
        <source>the table %1 defined otherwise than the program defines it</source>
        <translation>la tabla %1, definida de otra forma que como la define el programa</translation>
    </message>
    <message>
        <source>the index %1 on %2</source>
        <translation>el índice %1 sobre %2</translation>
    </message>
    <message>
        <source>the trigger %1 on %2</source>
        <translation>el disparador %1 sobre %2</translation>
    </message>
    <message>
        <source>the %1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encuentra %1.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>%1 is not a plain file: it is %2, not a backup.</source>
        <translation>%1 no es un archivo normal: es %2, no una copia de seguridad.</translation>
    </message>
    <message>
        <source>Backing up the database...</source>
        <translation>Haciendo la copia de seguridad de la base de datos...</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Restaurando la copia de seguridad...</translation>
    </message>
    <message>
        <source>The folder %1 for the backups could not be made: check that the folder %2 can be written.</source>
        <translation>No se ha podido crear la carpeta %1 de las copias de seguridad: compruebe que se puede escribir en la carpeta %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: check that the folder %2 can be written.</source>
        <translation>No se ha podido escribir %1: compruebe que se puede escribir en la carpeta %2.</translation>
    </message>
    <message>
        <source>%1 could not be replaced: check that the folder %2 can be written.</source>
        <translation>No se ha podido sustituir %1: compruebe que se puede escribir en la carpeta %2.</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Comprobando la copia de seguridad...</translation>
    </message>
    <message>
        <source>The file is damaged (%1).</source>
        <translation>El archivo está dañado (%1).</translation>
    </message>
    <message>
        <source>It has no table %1, so it is not a Provendo database.</source>
        <translation>No tiene la tabla %1, así que no es una base de datos de Provendo.</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>It holds what the program never makes, and a restore takes only the program&apos;s own tables and indexes: %1.</source>
        <translation>Contiene lo que el programa nunca crea, y una restauración solo toma las tablas e índices propios del programa: %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored: %2</source>
        <translation>No se puede restaurar la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>The database file %1 is missing.</source>
        <translation>Falta el archivo de base de datos %1.</translation>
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
        <translation>no se pudo empezar el PDF</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>%1 is the database itself; the chart was not saved. Choose another file name.</source>
        <translation>%1 es la propia base de datos; el gráfico no se ha guardado. Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>The chart was not saved.</source>
        <translation>El gráfico no se ha guardado.</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer is set up on this system, so the chart cannot be printed. Save it as a PDF file instead?</source>
        <translation>No hay ninguna impresora configurada en este sistema, así que el gráfico no se puede imprimir. ¿Guardarlo como PDF en su lugar?</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image (*.png)</source>
        <translation>Documento PDF (*.pdf);;Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>The printer could not be started; nothing was printed.</source>
        <translation>No se pudo iniciar la impresora; no se ha impreso nada.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job, so nothing was printed: %2</source>
        <translation>La impresora «%1» ha rechazado el trabajo, así que no se ha impreso nada: %2</translation>
    </message>
    <message>
        <source>The chart was sent to the printer %1, but %2.</source>
        <translation>El gráfico se ha enviado a la impresora %1, pero %2.</translation>
    </message>
</context>
<context>
    <name>CouponListFile</name>
    <message>
        <source>the file is not open</source>
        <translation>el archivo no está abierto</translation>
    </message>
</context>
<context>
    <name>CouponStore</name>
    <message>
        <source>no item</source>
        <translation>sin artículo</translation>
    </message>
    <message>
        <source>no store</source>
        <translation>sin tienda</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>1 coupon was kept because its expiry date could not be read as a date:

%1

Enter its expiry date again to have it deleted once it has expired.</source>
        <translation>Se ha conservado 1 cupón porque su fecha de caducidad no se pudo leer como fecha:

%1

Vuelva a introducir su fecha de caducidad para que se borre cuando haya caducado.</translation>
    </message>
    <message>
        <source>%1 coupons were kept because their expiry dates could not be read as dates:

%2

Enter their expiry dates again to have them deleted once they have expired.</source>
        <translation>Se han conservado %1 cupones porque sus fechas de caducidad no se pudieron leer como fechas:

%2

Vuelva a introducir sus fechas de caducidad para que se borren cuando hayan caducado.</translation>
    </message>
    <message>
        <source>Storing the coupons...</source>
        <translation>Guardando los cupones...</translation>
    </message>
</context>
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
    <message>
        <source>This command will delete all expired coupons. Proceed?</source>
        <translation>Esta orden borra todos los cupones caducados. ¿Continuar?</translation>
    </message>
    <message>
        <source>Operation Canceled!</source>
        <translation>¡Operación cancelada!</translation>
    </message>
    <message>
        <source>The expired coupons were not deleted.</source>
        <translation>Los cupones caducados no se han borrado.</translation>
    </message>
    <message>
        <source>The expired coupons could not be deleted.</source>
        <translation>No se pudieron borrar los cupones caducados.</translation>
    </message>
    <message>
        <source>The expired coupons were deleted, but the coupons whose expiry date is not a date could not be looked up.</source>
        <translation>Se han borrado los cupones caducados, pero no se pudieron buscar los cupones cuya fecha de caducidad no es una fecha.</translation>
    </message>
    <message>
        <source> Make sure that you enter a valid expiration date!</source>
        <translation> ¡Escriba una fecha de caducidad válida!</translation>
    </message>
    <message>
        <source>The record was not saved.</source>
        <translation>El registro no se ha guardado.</translation>
    </message>
    <message>
        <source>The coupon being entered could not be dropped.</source>
        <translation>No se pudo descartar el cupón que se estaba introduciendo.</translation>
    </message>
    <message>
        <source>The coupon for %1 (%2) was put back.</source>
        <translation>Se ha devuelto el cupón de %1 (%2).</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>el cupón</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>los cupones</translation>
    </message>
    <message>
        <source>No coupon for &quot;%1&quot; is stored any more, so nothing was renamed. Another program may have renamed or deleted those coupons</source>
        <translation>Ya no hay ningún cupón de «%1» guardado, así que no se ha cambiado ningún nombre. Puede que otro programa haya renombrado o borrado esos cupones</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The field that starts on line %1 is longer than %2 characters.</source>
        <translation>El campo que empieza en la línea %1 tiene más de %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>purchases</source>
        <translation>compras</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>cupones</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Archivo CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Which records are to be exported to a CSV file?</source>
        <translation>¿Qué registros se exportan a un archivo CSV?</translation>
    </message>
    <message>
        <source>&amp;Purchases</source>
        <translation>&amp;Compras</translation>
    </message>
    <message>
        <source>C&amp;oupons</source>
        <translation>C&amp;upones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Purchases</source>
        <translation>Exportar compras</translation>
    </message>
    <message>
        <source>Export Coupons</source>
        <translation>Exportar cupones</translation>
    </message>
    <message>
        <source>%1 is the database itself; nothing was exported. Choose another file name.</source>
        <translation>%1 es la propia base de datos; no se ha exportado nada. Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se ha exportado nada.</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>Escrito en %2: %1.</translation>
    </message>
    <message>
        <source>purchase was</source>
        <translation>compra</translation>
    </message>
    <message>
        <source>purchases were</source>
        <translation>compras</translation>
    </message>
    <message>
        <source>coupon was</source>
        <translation>cupón</translation>
    </message>
    <message>
        <source>coupons were</source>
        <translation>cupones</translation>
    </message>
    <message>
        <source>Finish entering first (&quot;Finished Entering&quot;), then import the %1.</source>
        <translation>Termine primero la entrada («Terminar entrada») y luego importe las %1.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se ha importado nada.</translation>
    </message>
    <message>
        <source>Storing the %1...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>%1 imported from %2.</source>
        <translation>Importado desde %2: %1.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>it has no item</source>
        <translation>falta el artículo</translation>
    </message>
    <message>
        <source>it has no store code</source>
        <translation>falta el código de tienda</translation>
    </message>
    <message>
        <source>it has no expiry date</source>
        <translation>falta la fecha de caducidad</translation>
    </message>
    <message>
        <source>it has no date</source>
        <translation>falta la fecha</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>field %1 on line %2 has text after its closing quote (a quote inside a quoted field is written twice)</source>
        <translation>el campo %1 de la línea %2 tiene texto tras sus comillas de cierre (unas comillas dentro de un campo entre comillas se escriben dos veces)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; save it from the spreadsheet as CSV in UTF-8 and try again.</source>
        <translation>%1 no es texto UTF-8; guárdelo desde la hoja de cálculo como CSV en UTF-8 y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The header of %1: the quoted field that starts on line %2 never ends; its closing quote is missing.</source>
        <translation>La cabecera de %1: el campo entre comillas que empieza en la línea %2 no termina nunca; faltan sus comillas de cierre.</translation>
    </message>
    <message>
        <source>The header of %1: %2.</source>
        <translation>La cabecera de %1: %2.</translation>
    </message>
    <message>
        <source>The header of %1 names the column %2 twice.</source>
        <translation>La cabecera de %1 nombra dos veces la columna %2.</translation>
    </message>
    <message>
        <source>The header of %1 (line 1) needs the columns %2; it has: %3.</source>
        <translation>La cabecera de %1 (línea 1) necesita las columnas %2; tiene: %3.</translation>
    </message>
    <message>
        <source>it has %1 fields where the header has %2</source>
        <translation>tiene %1 campos donde la cabecera tiene %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «%2» no es un número</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is neither 0 nor 1</source>
        <translation>%1 «%2» no es ni 0 ni 1</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts on line %2 runs past %3 characters; its closing quote is probably missing.</source>
        <translation>%1: el campo entre comillas que empieza en la línea %2 pasa de %3 caracteres; probablemente faltan sus comillas de cierre.</translation>
    </message>
    <message>
        <source>%1: a field on line %2 is longer than %3 characters, more than a %4 can hold.</source>
        <translation>%1: un campo de la línea %2 tiene más de %3 caracteres, más de lo que admite un registro (%4).</translation>
    </message>
    <message>
        <source>%1 holds no header row.</source>
        <translation>%1 no contiene ninguna fila de cabecera.</translation>
    </message>
    <message>
        <source>a quoted field starts here and never ends</source>
        <translation>aquí empieza un campo entre comillas que no termina nunca</translation>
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
        <translation>La base de datos compartida ya no contiene las tablas del programa: se vació o se sustituyó mientras el programa funcionaba. No se ha leído ni escrito nada (%1).</translation>
    </message>
    <message>
        <source>The connection to the database server was lost, so the command failed; the server keeps all of a command&apos;s changes or none of them (%1).</source>
        <translation>Se ha perdido la conexión con el servidor de base de datos, así que la orden ha fallado; el servidor conserva todos los cambios de una orden o ninguno (%1).</translation>
    </message>
    <message>
        <source>The database server refused the command (%1).</source>
        <translation>El servidor de base de datos ha rechazado la orden (%1).</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>The file is not a database, or it is damaged (%1).</source>
        <translation>El archivo no es una base de datos o está dañado (%1).</translation>
    </message>
    <message>
        <source>The database is locked by another program; close it and try again (%1).</source>
        <translation>Otro programa tiene bloqueada la base de datos; ciérrelo y vuelva a intentarlo (%1).</translation>
    </message>
    <message>
        <source>The database cannot be written: the file or its folder is read-only (%1).</source>
        <translation>No se puede escribir en la base de datos: el archivo o su carpeta son de solo lectura (%1).</translation>
    </message>
    <message>
        <source>The database file, or the journal file kept beside it while writing, cannot be opened; check that the program&apos;s folder can be written (%1).</source>
        <translation>No se puede abrir el archivo de base de datos o el archivo de diario que se guarda a su lado al escribir; compruebe que se puede escribir en la carpeta del programa (%1).</translation>
    </message>
    <message>
        <source>The database file is damaged (%1).</source>
        <translation>El archivo de base de datos está dañado (%1).</translation>
    </message>
    <message>
        <source>The database file could not be written or read; nothing was stored. Check that the file is not read-only and its disk is present, then try again (%1).</source>
        <translation>No se ha podido escribir o leer el archivo de base de datos; no se ha guardado nada. Compruebe que el archivo no es de solo lectura y que su disco está presente, y vuelva a intentarlo (%1).</translation>
    </message>
    <message>
        <source>The disk is full; nothing was written (%1).</source>
        <translation>El disco está lleno; no se ha escrito nada (%1).</translation>
    </message>
    <message>
        <source>Unknown database error.</source>
        <translation>Error de base de datos desconocido.</translation>
    </message>
    <message>
        <source>The database file %1 was not found. The program keeps its data in the folder %2. To start with an empty database, make one there with the provendo-initdb program beside this one:

provendo-initdb &quot;%1&quot;</source>
        <translation>No se encuentra el archivo de base de datos %1. El programa guarda sus datos en la carpeta %2. Para empezar con una base de datos vacía, cree una allí con el programa provendo-initdb que está junto a este:

provendo-initdb &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The program cannot reach PostgreSQL servers: Qt&apos;s PostgreSQL driver is not installed. Install the Debian package libqt6sql6-psql (sudo apt-get install libqt6sql6-psql) and try again.</source>
        <translation>El programa no puede conectar con servidores PostgreSQL: el controlador PostgreSQL de Qt no está instalado. Instale el paquete de Debian libqt6sql6-psql (sudo apt-get install libqt6sql6-psql) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The database server %1 could not be reached or refused the connection (%2).</source>
        <translation>No se ha podido contactar con el servidor de base de datos %1 o ha rechazado la conexión (%2).</translation>
    </message>
    <message>
        <source>The shared database %1/%2 is not the one the program was working on: another database of the same name took its place while the program ran (it was dropped and made again, or it is another household&apos;s). Nothing was read or written there.</source>
        <translation>La base de datos compartida %1/%2 no es aquella con la que trabajaba el programa: otra base del mismo nombre ocupó su lugar mientras el programa funcionaba (se borró y se volvió a crear, o es la de otro hogar). No se ha leído ni escrito nada allí.</translation>
    </message>
    <message>
        <source>The database file %1 is missing: it was deleted or moved while the program ran. Nothing was read or written; put the file back and try again.</source>
        <translation>Falta el archivo de base de datos %1: se borró o se movió mientras el programa funcionaba. No se ha leído ni escrito nada; vuelva a ponerlo en su sitio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The database %1 has no table %2; it is not a Provendo database.</source>
        <translation>La base de datos %1 no tiene la tabla %2; no es una base de datos de Provendo.</translation>
    </message>
    <message>
        <source>The database %1 has no unique ID in table %2 (an identity primary key); the program cannot change its rows safely and does not open it.</source>
        <translation>La base de datos %1 no tiene un ID único en la tabla %2 (una clave primaria de identidad); el programa no puede cambiar sus filas con seguridad y no la abre.</translation>
    </message>
    <message>
        <source>The shared database %1/%2 was made by an earlier version of the program and needs the indexes and sums this version reads; only the owner of its tables can add them. Open it once as that user (%3).</source>
        <translation>La base de datos compartida %1/%2 la creó una versión anterior del programa y necesita los índices y las sumas que lee esta versión; solo el propietario de sus tablas puede añadirlos. Ábrala una vez como ese usuario (%3).</translation>
    </message>
    <message>
        <source>The database server %1 runs PostgreSQL %2.%3; the program needs version 15 or later. Nothing was changed.</source>
        <translation>El servidor de base de datos %1 ejecuta PostgreSQL %2.%3; el programa necesita la versión 15 o posterior. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The database %1 has no column %2 in table %3; it is not a Provendo database.</source>
        <translation>La base de datos %1 no tiene la columna %2 en la tabla %3; no es una base de datos de Provendo.</translation>
    </message>
    <message>
        <source>The database %1 keeps %2 in column %3 of table %4 (declared %5), where the program keeps %6; the program cannot work with it and does not open it.</source>
        <translation>La base de datos %1 guarda %2 en la columna %3 de la tabla %4 (declarada %5), donde el programa guarda %6; el programa no puede trabajar con ella y no la abre.</translation>
    </message>
    <message>
        <source>without a type</source>
        <translation>sin tipo</translation>
    </message>
    <message>
        <source>The database %1 has no unique ID in table %2 (ID INTEGER PRIMARY KEY); the program cannot change its rows safely and does not open it.</source>
        <translation>La base de datos %1 no tiene un ID único en la tabla %2 (ID INTEGER PRIMARY KEY); el programa no puede cambiar sus filas con seguridad y no la abre.</translation>
    </message>
    <message>
        <source>The database driver gives no access to its engine.</source>
        <translation>El controlador de base de datos no da acceso a su motor.</translation>
    </message>
</context>
<context>
    <name>DueWindow</name>
    <message>
        <source>no longer bought</source>
        <translation>ya no se compra</translation>
    </message>
    <message>
        <source>too irregular to tell</source>
        <translation>demasiado irregular</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Every (days)</source>
        <translation>Cada (días)</translation>
    </message>
    <message>
        <source>Last Bought</source>
        <translation>Última compra</translation>
    </message>
    <message>
        <source>Days Over</source>
        <translation>Días de más</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>What&apos;s Due</source>
        <translation>Pendiente de compra</translation>
    </message>
    <message>
        <source>Due &amp;as of:</source>
        <translation>Pendiente &amp;al:</translation>
    </message>
    <message>
        <source>Reading the purchase history...</source>
        <translation>Leyendo el historial de compras...</translation>
    </message>
    <message>
        <source>Shopping &amp;for</source>
        <translation>Compra &amp;para</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por qué</translation>
    </message>
    <message>
        <source>Listed apart, not ticked:</source>
        <translation>Aparte, sin marcar:</translation>
    </message>
    <message>
        <source>Start a &amp;new list first</source>
        <translation>Empezar antes una &amp;nueva lista</translation>
    </message>
    <message>
        <source>Add to Provendo List</source>
        <translation>Añadir a la lista Provendo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>days (until about %1)</source>
        <translation>días (hasta el %1 aprox.)</translation>
    </message>
    <message>
        <source>No item was bought on three different days before %1.</source>
        <translation>Ningún artículo se compró en tres días distintos antes del %1.</translation>
    </message>
    <message>
        <source>%1 of %2 items due on %3, %4 listed apart.</source>
        <translation>%1 de %2 artículos pendientes el %3, %4 aparte.</translation>
    </message>
    <message>
        <source>%1 of %2 items due before %3, %4 listed apart.</source>
        <translation>%1 de %2 artículos pendientes antes del %3, %4 aparte.</translation>
    </message>
    <message>
        <source> Left out: 1 purchase whose date cannot be read.</source>
        <translation> Omitida: 1 compra cuya fecha no se puede leer.</translation>
    </message>
    <message>
        <source> Left out: %1 purchases whose dates cannot be read.</source>
        <translation> Omitidas: %1 compras cuya fecha no se puede leer.</translation>
    </message>
    <message>
        <source>Ticked: %1, total %2</source>
        <translation>Marcadas: %1, total %2</translation>
    </message>
    <message>
        <source>No row is ticked.</source>
        <translation>No hay ninguna fila marcada.</translation>
    </message>
    <message>
        <source>The list in Provendo.txt is complete (its total is written), so a new list is started first.</source>
        <translation>La lista de Provendo.txt está completa (su total está escrito), así que primero se empieza una nueva.</translation>
    </message>
</context>
<context>
    <name>ExpenseQueries</name>
    <message>
        <source>Total Cost of all items in the database: %1</source>
        <translation>Coste total de todos los artículos de la base de datos: %1</translation>
    </message>
    <message>
        <source>Total Cost of Item (%1) -&gt; %2</source>
        <translation>Coste total del artículo (%1) -&gt; %2</translation>
    </message>
    <message>
        <source>Average cost per trip to the provendo store: %1</source>
        <translation>Coste medio por compra: %1</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>

[The rest of this help text was cut: it holds %1 characters, too many to show; the first %2 are shown above.]</source>
        <translation>

[El resto de este texto de ayuda se ha cortado: contiene %1 caracteres, demasiados para mostrarlos; arriba se muestran los %2 primeros.]</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>%1 holds no %2 to import.</source>
        <translation>%1 no contiene %2 que importar.</translation>
    </message>
    <message>
        <source>%1: 1 %2 will be stored.</source>
        <translation>%1: se guardará 1 %2.</translation>
    </message>
    <message>
        <source>%1: %2 %3 will be stored.</source>
        <translation>%1: se guardarán %2 %3.</translation>
    </message>
    <message>
        <source>Rows that can be stored (line in the file on the left):</source>
        <translation>Filas que se pueden guardar (a la izquierda, la línea del archivo):</translation>
    </message>
    <message>
        <source>The first rows as they will be stored (line in the file on the left):</source>
        <translation>Las primeras filas tal como se guardarán (a la izquierda, la línea del archivo):</translation>
    </message>
    <message>
        <source>Rows that cannot be stored:</source>
        <translation>Filas que no se pueden guardar:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>compra</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>compras</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>cupón</translation>
    </message>
    <message>
        <source>coupons</source>
        <translation>cupones</translation>
    </message>
    <message>
        <source> - Import %1</source>
        <translation> - Importar %1</translation>
    </message>
    <message>
        <source>%1: %2 of the rows cannot be stored (listed below), so nothing will be imported. Correct them in the file and import it again.</source>
        <translation>%1: %2 de las filas no se pueden guardar (abajo), así que no se importará nada. Corríjalas en el archivo e impórtelo de nuevo.</translation>
    </message>
    <message>
        <source>Columns that are not imported: </source>
        <translation>Columnas que no se importan: </translation>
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
    <name>LongWork</name>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <message>
        <source>Show &amp;List on Phone...</source>
        <translation>Mostrar la lista en el &amp;teléfono...</translation>
    </message>
    <message>
        <source>The backup was restored, but the database could not be opened again.</source>
        <translation>Se ha restaurado la copia, pero la base de datos no se pudo volver a abrir.</translation>
    </message>
    <message>
        <source>Reading the lists...</source>
        <translation>Leyendo las listas...</translation>
    </message>
    <message>
        <source>%1

What Undo Delete could put back belonged to the database that was there, and was dropped. Use the database now there as the shared database (an empty one gets the program&apos;s tables), or go back to the database file?</source>
        <translation>%1

Lo que «Deshacer borrado» podía devolver pertenecía a la base que había allí y se ha descartado. ¿Usar la base que hay ahora como base compartida (una vacía recibe las tablas del programa) o volver al archivo de base de datos?</translation>
    </message>
    <message>
        <source>&amp;Use This Database</source>
        <translation>&amp;Usar esta base</translation>
    </message>
    <message>
        <source>Use Database &amp;File</source>
        <translation>Usar el &amp;archivo</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Provendo List%1

Data folder: %2
Database: %3

To work on the data of another folder, start the program with provendo --folder FOLDER.</source>
        <translation>Provendo List%1

Carpeta de datos: %2
Base de datos: %3

Para trabajar con los datos de otra carpeta, inicie el programa con provendo --folder CARPETA.</translation>
    </message>
</context>
<context>
    <name>PagedPrinting</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <source>The list has no items yet.</source>
        <translation>La lista aún no tiene artículos.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Still to buy</source>
        <translation>Falta comprar</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Cupón</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>each</source>
        <translation>la unidad</translation>
    </message>
    <message>
        <source>/lb</source>
        <translation>/lb</translation>
    </message>
    <message>
        <source>The list is no longer shown on this address.</source>
        <translation>La lista ya no se muestra en esta dirección.</translation>
    </message>
    <message>
        <source>The program cannot be reached.</source>
        <translation>No se puede contactar con el programa.</translation>
    </message>
    <message>
        <source>The list changed; it is shown as it is now.</source>
        <translation>La lista ha cambiado; se muestra tal como está ahora.</translation>
    </message>
    <message>
        <source>The tick did not reach the program.</source>
        <translation>La marca no ha llegado al programa.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation, as the page&apos;s lang attribute gives it</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>PhoneWindow</name>
    <message>
        <source>The address is the one set in the program&apos;s settings (Phone/address).</source>
        <translation>La dirección es la fijada en los ajustes del programa (Phone/address).</translation>
    </message>
    <message>
        <source>Network: %1 (%2), the home network. Phones on other networks cannot open the list.</source>
        <translation>Red: %1 (%2), la red de casa. Los teléfonos de otras redes no pueden abrir la lista.</translation>
    </message>
    <message>
        <source>This computer is on no home network (no private network address was found), so only this computer itself can open the list.</source>
        <translation>Este ordenador no está en ninguna red de casa (no se encontró ninguna dirección de red privada): solo este ordenador puede abrir la lista.</translation>
    </message>
    <message>
        <source>Show List on Phone</source>
        <translation>Mostrar la lista en el teléfono</translation>
    </message>
    <message>
        <source>Scan this code with the phone&apos;s camera, or open the address below in its browser.</source>
        <translation>Escanee este código con la cámara del teléfono o abra la dirección de abajo en su navegador.</translation>
    </message>
    <message>
        <source>The shopping list is shown to phones on this network while this window is open. Ticks made on a phone are shown on &quot;Make Provendo List&quot;. Closing this window stops showing the list.</source>
        <translation>La lista de la compra se muestra a los teléfonos de esta red mientras esta ventana está abierta. Las líneas marcadas en un teléfono aparecen en &quot;Hacer la lista&quot;. Cerrar esta ventana deja de mostrar la lista.</translation>
    </message>
    <message>
        <source>The list cannot be shown on the phone: the program cannot listen on %1.
%2</source>
        <translation>La lista no se puede mostrar en el teléfono: el programa no puede escuchar en %1.
%2</translation>
    </message>
</context>
<context>
    <name>PriceHistoryWindow</name>
    <message>
        <source>no brand</source>
        <translation>sin marca</translation>
    </message>
    <message>
        <source> per lb</source>
        <translation> por libra</translation>
    </message>
    <message>
        <source>%1: %2 on %3 (%4)</source>
        <translation>%1: %2 el %3 (%4)</translation>
    </message>
    <message>
        <source>Price History - </source>
        <translation>Historial de precios - </translation>
    </message>
    <message>
        <source>Price paid for </source>
        <translation>Precio pagado por </translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Fecha de compra</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>per pound</source>
        <translation>por libra</translation>
    </message>
    <message>
        <source>%1
%2
Quantity: %3
Price: %4</source>
        <translation>%1
%2
Cantidad: %3
Precio: %4</translation>
    </message>
    <message>
        <source>No purchase of %1 with a price and a date is on file.</source>
        <translation>No hay ninguna compra de %1 con precio y fecha.</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Average: %1 over %2</source>
        <translation>Media: %1 en %2</translation>
    </message>
    <message>
        <source>1 purchase</source>
        <translation>1 compra</translation>
    </message>
    <message>
        <source>%1 purchases</source>
        <translation>%1 compras</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Último</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>the printer is stopped (%1): the job waits in its queue and will print when the printer is started</source>
        <translation>la impresora está detenida (%1): el trabajo espera en su cola y se imprimirá cuando se ponga en marcha la impresora</translation>
    </message>
    <message>
        <source>the print server holds the job (%1): it waits in the queue and will print once it is released</source>
        <translation>el servidor de impresión retiene el trabajo (%1): espera en la cola y se imprimirá en cuanto se libere</translation>
    </message>
</context>
<context>
    <name>PrintPrompts</name>
    <message>
        <source>Make sure that your printer is ready.</source>
        <translation>Compruebe que la impresora está lista.</translation>
    </message>
    <message>
        <source>No printer is set up on this system, so the pages were saved as a PDF file:
%1</source>
        <translation>No hay ninguna impresora configurada en este sistema, así que las páginas se han guardado como PDF:
%1</translation>
    </message>
    <message>
        <source>The list was sent to the printer %1.</source>
        <translation>La lista se ha enviado a la impresora %1.</translation>
    </message>
    <message>
        <source>The list was sent to the printer %1, but %2.</source>
        <translation>La lista se ha enviado a la impresora %1, pero %2.</translation>
    </message>
</context>
<context>
    <name>PrintSetup</name>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No printer is installed on this system, so there is no printer to set up.
Print List and Print Coupon List save their pages as a PDF file instead.</source>
        <translation>No hay ninguna impresora instalada en este sistema, así que no hay impresora que configurar.
Imprimir lista e Imprimir lista de cupones guardan sus páginas en un archivo PDF en su lugar.</translation>
    </message>
</context>
<context>
    <name>Purchase</name>
    <message>
        <source>it has no date</source>
        <translation>falta la fecha</translation>
    </message>
    <message>
        <source>it has no item</source>
        <translation>falta el artículo</translation>
    </message>
    <message>
        <source>it has no quantity</source>
        <translation>falta la cantidad</translation>
    </message>
    <message>
        <source>it has no price</source>
        <translation>falta el precio</translation>
    </message>
    <message>
        <source>it has no line total</source>
        <translation>falta el total de la línea</translation>
    </message>
    <message>
        <source>the quantity &quot;%1&quot; is not a number</source>
        <translation>la cantidad «%1» no es un número</translation>
    </message>
    <message>
        <source>the price &quot;%1&quot; is not a number</source>
        <translation>el precio «%1» no es un número</translation>
    </message>
    <message>
        <source>the line total &quot;%1&quot; is not a number</source>
        <translation>el total de la línea «%1» no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not a real date</source>
        <translation>la fecha «%1» no es una fecha real</translation>
    </message>
</context>
<context>
    <name>PurchaseStore</name>
    <message>
        <source>Row %1 cannot be stored: %2. Nothing was stored.</source>
        <translation>La fila %1 no se puede guardar: %2. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Storing the purchases...</source>
        <translation>Guardando las compras...</translation>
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
    <message>
        <source> The record was not saved.</source>
        <translation> El registro no se ha guardado.</translation>
    </message>
    <message>
        <source>Adds %1 to the item name (%2)</source>
        <translation>Añade %1 al nombre del artículo (%2)</translation>
    </message>
    <message>
        <source>The line being entered could not be dropped.</source>
        <translation>No se pudo descartar la línea que se estaba introduciendo.</translation>
    </message>
    <message>
        <source>The purchase of %1 on %2 was put back.</source>
        <translation>Se ha devuelto la compra de %1 del %2.</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>la compra</translation>
    </message>
    <message>
        <source>purchases</source>
        <translation>las compras</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a purchase date. Choose All or a date from the Purchase Dates list.</source>
        <translation>«%1» no es una fecha de compra. Elija Todos o una fecha de la lista Fechas.</translation>
    </message>
    <message>
        <source>No purchase of &quot;%1&quot; is stored any more, so nothing was renamed. Another program may have renamed or deleted those purchases</source>
        <translation>Ya no hay ninguna compra de «%1» guardada, así que no se ha cambiado ningún nombre. Puede que otro programa haya renombrado o borrado esas compras</translation>
    </message>
</context>
<context>
    <name>QtLinePrinter</name>
    <message>
        <source>The printer &quot;%1&quot;</source>
        <translation>La impresora «%1»</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>La impresora</translation>
    </message>
    <message>
        <source>The PDF file %1</source>
        <translation>El archivo PDF %1</translation>
    </message>
    <message>
        <source>No printer is installed on this system.</source>
        <translation>No hay ninguna impresora instalada en este sistema.</translation>
    </message>
    <message>
        <source>%1: the document has already been ended.</source>
        <translation>%1: el documento ya se ha terminado.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 no se ha podido iniciar.</translation>
    </message>
    <message>
        <source>%1 could not be written completely. The disk may be full.</source>
        <translation>%1 no se ha podido escribir por completo. Puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>%1 could not start a new page.</source>
        <translation>%1 no ha podido empezar una página nueva.</translation>
    </message>
    <message>
        <source>%1 could not finish the document.</source>
        <translation>%1 no ha podido terminar el documento.</translation>
    </message>
    <message>
        <source>%1 refused the job, so nothing was printed: %2</source>
        <translation>%1 ha rechazado el trabajo, así que no se ha impreso nada: %2</translation>
    </message>
</context>
<context>
    <name>ReceiptImport</name>
    <message>
        <source>A receipt is being read. Wait until it has been read, or cancel it, before entering another one.</source>
        <translation>Se está leyendo un tique. Espere a que termine, o cancélelo, antes de introducir otro.</translation>
    </message>
    <message>
        <source>Finish the receipt being entered on the page first (Finished Entering), then enter a receipt from an image.</source>
        <translation>Termine primero el tique que se está introduciendo en la página («Terminar entrada») y luego introduzca uno desde una imagen.</translation>
    </message>
    <message>
        <source>Enter Receipt from Image</source>
        <translation>Leer un tique desde una imagen</translation>
    </message>
    <message>
        <source>Receipt images and scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;All files (*)</source>
        <translation>Imágenes y escaneos de tiques (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Leyendo %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Deteniendo ...</translation>
    </message>
    <message>
        <source>The image could not be read: %1</source>
        <translation>No se pudo leer la imagen: %1</translation>
    </message>
    <message>
        <source>The receipt could not be read.</source>
        <translation>No se pudo leer el tique.</translation>
    </message>
</context>
<context>
    <name>ReceiptReader</name>
    <message>
        <source>%1 cannot be read as a receipt: %2</source>
        <translation>%1 no se puede leer como tique: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>it is a folder, not an image file.</source>
        <translation>es una carpeta, no un archivo de imagen.</translation>
    </message>
    <message>
        <source>it is not a plain file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 megapixels a receipt is read at. Scale it down and try again.</source>
        <translation>la imagen tiene %1 × %2 píxeles, más que los %3 megapíxeles con que se lee un tique. Redúzcala y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>the PDF file is damaged or cut short.</source>
        <translation>el archivo PDF está dañado o cortado.</translation>
    </message>
    <message>
        <source>the PDF file is locked with a password.</source>
        <translation>el archivo PDF está bloqueado con una contraseña.</translation>
    </message>
    <message>
        <source>it has no page.</source>
        <translation>no tiene ninguna página.</translation>
    </message>
    <message>
        <source>its page is empty.</source>
        <translation>su página está vacía.</translation>
    </message>
    <message>
        <source>its page could not be drawn within %1 seconds; it holds far more drawing than a scan. Save the receipt as an image (PNG or JPEG) and try again.</source>
        <translation>su página no se ha podido dibujar en %1 segundos; contiene mucho más dibujo que un escaneo. Guarde el tique como imagen (PNG o JPEG) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>its page could not be drawn.</source>
        <translation>su página no se ha podido dibujar.</translation>
    </message>
    <message>
        <source>the image is damaged or cut short (no TIFF header).</source>
        <translation>la imagen está dañada o cortada (sin cabecera TIFF).</translation>
    </message>
    <message>
        <source>the image is damaged or cut short.</source>
        <translation>la imagen está dañada o cortada.</translation>
    </message>
    <message>
        <source>The English OCR model (eng.traineddata) is not installed, so receipts cannot be read. Install the Debian package tesseract-ocr-eng (sudo apt-get install tesseract-ocr-eng) and try again.</source>
        <translation>El modelo OCR inglés (eng.traineddata) no está instalado, así que no se pueden leer tiques. Instale el paquete de Debian tesseract-ocr-eng (sudo apt-get install tesseract-ocr-eng) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>it is not an image file (PNG, JPEG or TIFF) or a PDF.</source>
        <translation>no es un archivo de imagen (PNG, JPEG o TIFF) ni un PDF.</translation>
    </message>
    <message>
        <source>the image is damaged or cut short (%1).</source>
        <translation>la imagen está dañada o cortada (%1).</translation>
    </message>
    <message>
        <source>The English OCR model in %1 could not be loaded; reinstall the Debian package tesseract-ocr-eng.</source>
        <translation>No se ha podido cargar el modelo OCR inglés de %1; reinstale el paquete de Debian tesseract-ocr-eng.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the image.</source>
        <translation>No hay memoria suficiente para leer la imagen.</translation>
    </message>
    <message>
        <source>The OCR engine could not read the image.</source>
        <translation>El motor OCR no ha podido leer la imagen.</translation>
    </message>
</context>
<context>
    <name>ReceiptReview</name>
    <message>
        <source>(no image)</source>
        <translation>(sin imagen)</translation>
    </message>
    <message>
        <source>No date was read from the receipt: today&apos;s date is filled in. Check it.</source>
        <translation>No se ha leído ninguna fecha del tique: se ha puesto la de hoy. Compruébela.</translation>
    </message>
    <message>
        <source>The receipt&apos;s date reads either day first or month first: check it.</source>
        <translation>La fecha del tique se lee con el día o con el mes primero: compruébela.</translation>
    </message>
    <message>
        <source>The receipt&apos;s figures disagree on its total (%1 or %2): check it.</source>
        <translation>Las cifras del tique no coinciden en el total (%1 o %2): compruébelo.</translation>
    </message>
    <message>
        <source>The image was read twice (faint print darkened, small print enlarged): the second reading is shown, its figures agree better.</source>
        <translation>La imagen se leyó dos veces (impresión tenue oscurecida, impresión pequeña ampliada): se muestra la segunda lectura, sus cifras coinciden mejor.</translation>
    </message>
    <message>
        <source>The image was read twice (faint print darkened, small print enlarged): the first reading is shown, its figures agree better.</source>
        <translation>La imagen se leyó dos veces (impresión tenue oscurecida, impresión pequeña ampliada): se muestra la primera lectura, sus cifras coinciden mejor.</translation>
    </message>
    <message>
        <source>No item lines were read from this image. Add the rows by hand, or Cancel.</source>
        <translation>No se ha leído ninguna línea de artículo de esta imagen. Añada las filas a mano, o Cancelar.</translation>
    </message>
    <message>
        <source>The marked rows were hard to read: check them against the receipt.</source>
        <translation>Las filas marcadas eran difíciles de leer: compruébelas con el tique.</translation>
    </message>
    <message>
        <source>Receipt from Image - %1</source>
        <translation>Tique desde una imagen - %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Per Pound</source>
        <translation>Por libra</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de línea</translation>
    </message>
    <message>
        <source>Read As</source>
        <translation>Leído como</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Añadir fila</translation>
    </message>
    <message>
        <source>&amp;Remove Row</source>
        <translation>&amp;Quitar fila</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> (price %1, less %2 discount)</source>
        <translation> (precio %1, menos %2 de descuento)</translation>
    </message>
    <message>
        <source>The reader was not sure of this line.</source>
        <translation>El lector no estaba seguro de esta línea.</translation>
    </message>
    <message>
        <source>Close the review and throw away the changes made to its rows? Nothing of this receipt is stored.</source>
        <translation>¿Cerrar la revisión y descartar los cambios en sus filas? No se guarda nada de este tique.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>There are no rows to store.</source>
        <translation>No hay filas que guardar.</translation>
    </message>
    <message>
        <source>Receipt subtotal</source>
        <translation>Subtotal del tique</translation>
    </message>
    <message>
        <source>Receipt total</source>
        <translation>Total del tique</translation>
    </message>
    <message>
        <source>Sum of the lines: %1</source>
        <translation>Suma de las líneas: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Receipt total: not read</source>
        <translation>Total del tique: no leído</translation>
    </message>
    <message>
        <source> (total %1%2, unsure)</source>
        <translation> (total %1%2, dudoso)</translation>
    </message>
    <message>
        <source>The receipt was not stored.</source>
        <translation>El tique no se ha guardado.</translation>
    </message>
    <message>
        <source>The receipt was stored, but the names learned from it could not be saved.</source>
        <translation>El tique se ha guardado, pero no se pudieron guardar los nombres aprendidos de él.</translation>
    </message>
</context>
<context>
    <name>RecordDeletion</name>
    <message>
        <source>The %1 could not be deleted.</source>
        <translation>No se ha podido borrar %1.</translation>
    </message>
    <message>
        <source>The %1 was deleted, but the %2 could not be read again.</source>
        <translation>Se ha borrado %1, pero no se han podido volver a leer %2.</translation>
    </message>
    <message>
        <source>The %1 could not be put back.</source>
        <translation>No se ha podido devolver %1.</translation>
    </message>
</context>
<context>
    <name>RecordNavigator</name>
    <message>
        <source>First record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Último registro</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <source>nothing was deleted</source>
        <translation>no se ha borrado nada</translation>
    </message>
    <message>
        <source>The %1 shown was changed or deleted by another program after it was shown here, so %2. Records &gt; Refresh Records shows what is stored now.</source>
        <translation>Otro programa ha cambiado o borrado %1 que se mostraba aquí después de mostrarse; %2. Registros &gt; Actualizar registros muestra lo que hay guardado ahora.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be stored in the field %2: %3.</source>
        <translation>El texto «%1» no se puede guardar en el campo %2: %3.</translation>
    </message>
    <message>
        <source>it needs a number</source>
        <translation>necesita un número</translation>
    </message>
    <message>
        <source>it needs a real date</source>
        <translation>necesita una fecha real</translation>
    </message>
    <message>
        <source>it needs 0 or 1</source>
        <translation>necesita 0 o 1</translation>
    </message>
    <message>
        <source>it needs a whole number</source>
        <translation>necesita un número entero</translation>
    </message>
    <message>
        <source>it was not overwritten and nothing was stored</source>
        <translation>no se ha sobrescrito y no se ha guardado nada</translation>
    </message>
</context>
<context>
    <name>RecordsCommands</name>
    <message>
        <source>; the lists are read again to show them as they are now.</source>
        <translation>; las listas se vuelven a leer para mostrarlas como están ahora.</translation>
    </message>
    <message>
        <source>Change all entries for %1 to:

Please enter the new date!</source>
        <translation>Cambiar todas las entradas del %1 a:

¡Escriba la nueva fecha!</translation>
    </message>
    <message>
        <source>
Type it as %1, for example %2.</source>
        <translation>
Escríbala como %1, por ejemplo %2.</translation>
    </message>
    <message>
        <source>Changing the date...</source>
        <translation>Cambiando la fecha...</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>No purchase is dated %1 any more, so nothing was changed. Another program may have changed or deleted those purchases</source>
        <translation>Ya no hay compras con fecha %1, así que no se ha cambiado nada. Puede que otro programa haya cambiado o borrado esas compras</translation>
    </message>
    <message>
        <source>All entries for %1 have been changed to -&gt; %2</source>
        <translation>Todas las entradas del %1 se han cambiado a -&gt; %2</translation>
    </message>
    <message>
        <source>You must first select the item that you want to change!</source>
        <translation>¡Elija primero el artículo que quiere cambiar!</translation>
    </message>
    <message>
        <source>Please enter the new Item name for: %1</source>
        <translation>Escriba el nuevo nombre del artículo para: %1</translation>
    </message>
    <message>
        <source>Renaming the item...</source>
        <translation>Cambiando el nombre del artículo...</translation>
    </message>
    <message>
        <source>The item could not be renamed.</source>
        <translation>No se pudo cambiar el nombre del artículo.</translation>
    </message>
    <message>
        <source>Reading the lists...</source>
        <translation>Leyendo las listas...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a purchase date. Choose the date whose entries are to change in the Purchase Dates list, then try again.</source>
        <translation>«%1» no es una fecha de compra. Elija en la lista Fechas la fecha cuyas entradas se deben cambiar y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Enter the new date as month/day/year, for example %2. Nothing was changed.</source>
        <translation>«%1» no es una fecha. Introduzca la nueva fecha como mes/día/año, por ejemplo %2. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Cupones</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>There are no backups in %1 yet.</source>
        <translation>Todavía no hay copias de seguridad en %1.</translation>
    </message>
    <message>
        <source>The backups in %1, newest first:</source>
        <translation>Las copias de seguridad en %1, la más reciente primero:</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>The backup was not restored.</source>
        <translation>La copia de seguridad no se ha restaurado.</translation>
    </message>
    <message>
        <source>The backup made %1 was restored.</source>
        <translation>Se ha restaurado la copia de seguridad del %1.</translation>
    </message>
    <message>
        <source>Restore the backup made %1? It holds %2 purchases and %3 coupons. Everything stored since then is replaced; the database as it is now is backed up first.</source>
        <translation>¿Restaurar la copia de seguridad del %1? Contiene %2 compras y %3 cupones. Todo lo guardado desde entonces se reemplaza; antes se copia la base de datos tal como está.</translation>
    </message>
    <message>
        <source>Restore the backup without one of the database as it is now? What was stored since the backup is lost then.</source>
        <translation>¿Restaurar la copia sin copiar antes la base de datos tal como está? Lo guardado desde la copia se perderá.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>una fecha</translation>
    </message>
    <message>
        <source>a yes/no flag</source>
        <translation>un indicador sí/no</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>The file %1 exists already; it was left unchanged.</source>
        <translation>El archivo %1 ya existe; se ha dejado sin cambios.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>&quot;%1&quot; is not a database address; it takes the form postgresql://user@host:port/name.</source>
        <translation>«%1» no es una dirección de base de datos; tiene la forma postgresql://usuario@host:puerto/nombre.</translation>
    </message>
    <message>
        <source>The database address must not hold a password: the program never keeps one. Give it in ~/.pgpass, or type it when the program asks.</source>
        <translation>La dirección de la base de datos no debe contener una contraseña: el programa nunca guarda ninguna. Indíquela en ~/.pgpass o escríbala cuando el programa la pida.</translation>
    </message>
    <message>
        <source>The database address has an option the program does not know: %1.</source>
        <translation>La dirección de la base de datos tiene una opción que el programa no conoce: %1.</translation>
    </message>
    <message>
        <source>The sslmode %1 is not one of %2.</source>
        <translation>El sslmode %1 no es ninguno de %2.</translation>
    </message>
    <message>
        <source>The database address names no database: postgresql://user@host:port/name.</source>
        <translation>La dirección no nombra ninguna base de datos: postgresql://usuario@host:puerto/nombre.</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <source>The database driver gives no access to the server&apos;s connection.</source>
        <translation>El controlador de base de datos no da acceso a la conexión del servidor.</translation>
    </message>
    <message>
        <source>The database driver gives no access to its engine.</source>
        <translation>El controlador de base de datos no da acceso a su motor.</translation>
    </message>
    <message>
        <source>The copy does not hold what was read, so it was not kept: read %1, copied %2.</source>
        <translation>La copia no contiene lo que se leyó, así que no se ha conservado: leído %1, copiado %2.</translation>
    </message>
    <message>
        <source>%1 purchases (prices %2, line totals %3), %4 coupons (values %5), %6 help texts</source>
        <translation>%1 compras (precios %2, totales de línea %3), %4 cupones (valores %5), %6 textos de ayuda</translation>
    </message>
    <message>
        <source>The shared database holds purchases or coupons already (%1); the file is copied only into an empty one. Nothing was copied.</source>
        <translation>La base de datos compartida ya contiene compras o cupones (%1); el archivo solo se copia en una vacía. No se ha copiado nada.</translation>
    </message>
</context>
<context>
    <name>SharedDatabase</name>
    <message>
        <source>Password for %1:</source>
        <translation>Contraseña para %1:</translation>
    </message>
    <message>
        <source>The shared database cannot be used.</source>
        <translation>La base de datos compartida no se puede usar.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 purchases, %2 coupons</source>
        <translation>%1 compras, %2 cupones</translation>
    </message>
    <message>
        <source>There is no database file %1. The shared database on %2 holds %3; last purchase %4.

Copy the shared database to the file and use that?</source>
        <translation>No hay archivo de base de datos %1. La base compartida en %2 contiene %3; última compra %4.

¿Copiar la base compartida al archivo y usarlo?</translation>
    </message>
    <message>
        <source>The database file holds other data than the shared database:

The file %1: %2; last purchase %3; the file last changed %4.
The shared database on %5: %6; last purchase %7.

Use the file as it is, or copy the shared database to the file first (the file as it is now is kept as a backup)?</source>
        <translation>El archivo de base de datos contiene otros datos que la base compartida:

El archivo %1: %2; última compra %3; cambiado por última vez %4.
La base compartida en %5: %6; última compra %7.

¿Usar el archivo tal como está, o copiar antes la base compartida al archivo (el archivo tal como está se guarda como copia de seguridad)?</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read (%2).

Copy the shared database to the file and use that?</source>
        <translation>El archivo de base de datos %1 no se puede leer (%2).

¿Copiar la base compartida al archivo y usarlo?</translation>
    </message>
    <message>
        <source>Use the &amp;File</source>
        <translation>Usar el &amp;archivo</translation>
    </message>
    <message>
        <source>&amp;Copy Shared Database to File...</source>
        <translation>&amp;Copiar la base compartida al archivo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The shared database was copied to %1: %2.</source>
        <translation>La base compartida se ha copiado en %1: %2.</translation>
    </message>
    <message>
        <source>The shared database was copied to %1: %2. The file as it was is kept as the backup %3.</source>
        <translation>La base compartida se ha copiado en %1: %2. El archivo tal como estaba se guarda como copia %3.</translation>
    </message>
    <message>
        <source>The shared database was not copied to the file.</source>
        <translation>La base compartida no se ha copiado al archivo.</translation>
    </message>
    <message>
        <source>Copy Database File to Server</source>
        <translation>Copiar archivo al servidor</translation>
    </message>
    <message>
        <source>The database file was not copied to the server.</source>
        <translation>El archivo de base de datos no se ha copiado al servidor.</translation>
    </message>
    <message>
        <source>The database file was copied to %1: %2, the same as in the file. Use the shared database now?</source>
        <translation>El archivo de base de datos se ha copiado en %1: %2, igual que en el archivo. ¿Usar ahora la base compartida?</translation>
    </message>
    <message>
        <source>The copy could not take the name %1: %2.</source>
        <translation>La copia no ha podido tomar el nombre %1: %2.</translation>
    </message>
</context>
<context>
    <name>SharedDatabaseDialog</name>
    <message>
        <source>Without TLS the purchases, and the password if the server asks for one, cross the network readable by anyone on it.</source>
        <translation>Sin TLS, las compras, y la contraseña si el servidor la pide, cruzan la red legibles para cualquiera en ella.</translation>
    </message>
    <message>
        <source>Use Shared Database</source>
        <translation>Usar base de datos compartida</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Used &amp;before:</source>
        <translation>Usadas &amp;antes:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de datos:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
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
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, more than %3, the most a shopping list can hold; it was not read. Start a new list.</source>
        <translation>%1 ocupa %2 bytes, más de %3, lo máximo que admite una lista de la compra; no se ha leído. Empiece una lista nueva.</translation>
    </message>
    <message>
        <source>%1 would be %2 bytes, more than %3, the most a shopping list can hold; nothing was added to it. Start a new list.</source>
        <translation>%1 ocuparía %2 bytes, más de %3, lo máximo que admite una lista de la compra; no se le ha añadido nada. Empiece una lista nueva.</translation>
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
    <message>
        <source>Bought %1 of %2: %3</source>
        <translation>Comprado %1 de %2: %3</translation>
    </message>
    <message>
        <source>Ticked off on the phone:</source>
        <translation>Marcados en el teléfono:</translation>
    </message>
    <message>
        <source>Price &amp;History...</source>
        <translation>&amp;Historial de precios...</translation>
    </message>
    <message>
        <source>No price paid for %1 is on file.</source>
        <translation>No hay ningún precio pagado por %1.</translation>
    </message>
    <message>
        <source>Lowest price paid for %1: %2 on %3
Average price paid: %4 over %5</source>
        <translation>Precio más bajo pagado por %1: %2 el %3
Precio medio pagado: %4 en %5</translation>
    </message>
    <message>
        <source>1 purchase</source>
        <translation>1 compra</translation>
    </message>
    <message>
        <source>%1 purchases</source>
        <translation>%1 compras</translation>
    </message>
    <message>
        <source>The new list could not be started.
%1</source>
        <translation>No se pudo empezar la nueva lista.
%1</translation>
    </message>
    <message>
        <source>The total of the list in %1 cannot be read: line %2 holds no amount of money that can be added up. The list goes on from 0.00.</source>
        <translation>El total de la lista de %1 no se puede leer: la línea %2 no tiene ningún importe que se pueda sumar. La lista sigue desde 0.00.</translation>
    </message>
    <message>
        <source>The item was not added to the list.
%1</source>
        <translation>El artículo no se ha añadido a la lista.
%1</translation>
    </message>
    <message>
        <source>%1 is no longer in the purchase history, so it was not added to the list.</source>
        <translation>%1 ya no está en el historial de compras, así que no se ha añadido a la lista.</translation>
    </message>
    <message>
        <source>%1 has been bought under a brand since, so it was not added to the list: choose its brand on Make Provendo List.</source>
        <translation>%1 se ha comprado desde entonces con una marca, así que no se ha añadido a la lista: elija su marca en «Hacer la lista».</translation>
    </message>
    <message>
        <source>The list could not be completed.
%1</source>
        <translation>No se pudo completar la lista.
%1</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a second copy started on the same database would not be stopped, and two copies adding to one shopping list make its total wrong.</source>
        <translation>no se impediría que se abriera una segunda copia sobre la misma base de datos, y dos copias que añaden a una misma lista de la compra falsean su total.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Elimine %1</translation>
    </message>
    <message>
        <source>Remove the folder %1 (move what it holds elsewhere first)</source>
        <translation>Elimine la carpeta %1 (mueva antes lo que contiene a otro sitio)</translation>
    </message>
    <message>
        <source>Remove the link %1</source>
        <translation>Elimine el enlace %1</translation>
    </message>
    <message>
        <source>no plain file</source>
        <translation>no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is %2, not the program&apos;s lock file, so Provendo List runs without its lock: %3 %4 and start the program again.</source>
        <translation>%1 es %2, no el archivo de bloqueo del programa, así que Provendo List funciona sin bloqueo: %3 %4 y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The lock %1 cannot be made (the folder is read-only or cannot be written), so Provendo List runs without it: %2</source>
        <translation>No se puede crear el bloqueo %1 (la carpeta es de solo lectura o no se puede escribir), así que Provendo List funciona sin él: %2</translation>
    </message>
    <message>
        <source>without a lock: a second copy may run</source>
        <translation>sin bloqueo: puede abrirse una segunda copia</translation>
    </message>
    <message>
        <source>Provendo List is already open on the database %1, which %2 in the folder %3 links to; its window was brought to the front.</source>
        <translation>Provendo List ya está abierto con la base de datos %1, a la que enlaza %2 en la carpeta %3; su ventana se ha traído al frente.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the database %1, which %2 in the folder %3 links to. Use the window that is open, or close it before starting the program again.</source>
        <translation>Provendo List ya está abierto con la base de datos %1, a la que enlaza %2 en la carpeta %3. Use la ventana abierta o ciérrela antes de volver a iniciar el programa.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1; its window was brought to the front.</source>
        <translation>Provendo List ya está abierto con la carpeta %1; su ventana se ha traído al frente.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1. Use the window that is open, or close it before starting the program again.</source>
        <translation>Provendo List ya está abierto con la carpeta %1. Use la ventana abierta o ciérrela antes de volver a iniciar el programa.</translation>
    </message>
    <message>
        <source>Provendo List is already open on the folder %1, so the backup was not restored. Close its window first, then restore the backup again.</source>
        <translation>Provendo List ya está abierto con la carpeta %1, así que la copia de seguridad no se ha restaurado. Cierre primero su ventana y vuelva a restaurar la copia.</translation>
    </message>
</context>
<context>
    <name>SpendingWindow</name>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>Spending by Month</source>
        <translation>Gasto por mes</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Año:</translation>
    </message>
    <message>
        <source>Reading the purchase history...</source>
        <translation>Leyendo el historial de compras...</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Todos los años</translation>
    </message>
    <message>
        <source>Every purchase has a date and a line total; none was left out.</source>
        <translation>Cada compra tiene fecha y total de línea; no se ha omitido ninguna.</translation>
    </message>
    <message>
        <source>Left out: %1 without a date, %2 without a line total.</source>
        <translation>Omitidas: %1 sin fecha, %2 sin total de línea.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Spending by year</source>
        <translation>Gasto por año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Spending by month, %1</source>
        <translation>Gasto por mes, %1</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Gastado</translation>
    </message>
    <message>
        <source>Average per trip</source>
        <translation>Media por compra</translation>
    </message>
    <message>
        <source>Trips</source>
        <translation>Compras</translation>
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
        <translation>Planear. Comprar. Ahorrar.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Provendo List keeps a household&apos;s purchase history, builds shopping lists from it and keeps its store coupons.</source>
        <translation>Provendo List guarda el historial de compras de un hogar, crea listas de la compra a partir de él y guarda sus cupones.</translation>
    </message>
    <message>
        <source>Keep the data (Provendo2.mdb, the lists, the backups) in &lt;dir&gt;. Without it: the program&apos;s own folder when it holds Provendo2.mdb, otherwise the user&apos;s data folder.</source>
        <translation>Guardar los datos (Provendo2.mdb, las listas, las copias de seguridad) en &lt;carpeta&gt;. Sin esta opción: la carpeta del programa si contiene Provendo2.mdb; si no, la carpeta de datos del usuario.</translation>
    </message>
    <message>
        <source>dir</source>
        <comment>the value of --folder</comment>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Restore the backup &lt;file&gt; into the database, as File &gt; Restore Backup does, then start.</source>
        <translation>Restaurar la copia de seguridad &lt;archivo&gt; en la base de datos, como Archivo &gt; Restaurar copia de seguridad, y después arrancar.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value of --restore</comment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Use the shared database at &lt;url&gt; (postgresql://user@host:port/name) instead of the file; remembered for the next start.</source>
        <translation>Usar la base de datos compartida en &lt;url&gt; (postgresql://usuario@host:puerto/nombre) en lugar del archivo; se recuerda para el próximo arranque.</translation>
    </message>
    <message>
        <source>url</source>
        <comment>the value of --database</comment>
        <translation>url</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder necesita una carpeta.</translation>
    </message>
    <message>
        <source>--restore needs a backup file.</source>
        <translation>--restore necesita un archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>--database needs an address postgresql://user@host:port/name.</source>
        <translation>--database necesita una dirección postgresql://usuario@host:puerto/nombre.</translation>
    </message>
    <message>
        <source>The shared database cannot be opened:

%1</source>
        <translation>No se puede abrir la base de datos compartida:

%1</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Use Database &amp;File</source>
        <translation>Usar el arc&amp;hivo de base de datos</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which does not exist (a dangling link). The program keeps its data in a folder: make the folder the link names, or name another folder with --folder.</source>
        <translation>%1 es un enlace simbólico a %2, que no existe (un enlace roto). El programa guarda sus datos en una carpeta: cree la carpeta que nombra el enlace o indique otra carpeta con --folder.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. The program keeps its data in a folder: name a folder with --folder.</source>
        <translation>%1 es un archivo, no una carpeta. El programa guarda sus datos en una carpeta: indique una carpeta con --folder.</translation>
    </message>
    <message>
        <source>There is no database in the folder %1 yet. Make a new, empty one there?</source>
        <translation>Aún no hay ninguna base de datos en la carpeta %1. ¿Crear allí una nueva, vacía?</translation>
    </message>
    <message>
        <source>

On a second computer of the household, use the shared database on the server instead.</source>
        <translation>

En un segundo ordenador del hogar, use en su lugar la base de datos compartida del servidor.</translation>
    </message>
    <message>
        <source>Make a &amp;New File</source>
        <translation>Crear un archivo &amp;nuevo</translation>
    </message>
    <message>
        <source>Use a &amp;shared database...</source>
        <translation>Usar una base de datos &amp;compartida...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>A&amp;hora no</translation>
    </message>
    <message>
        <source>The folder %1 could not be made; check that its parent folder can be written.</source>
        <translation>No se ha podido crear la carpeta %1; compruebe que se puede escribir en su carpeta superior.</translation>
    </message>
    <message>
        <source>The new database could not be made.</source>
        <translation>No se ha podido crear la nueva base de datos.</translation>
    </message>
    <message>
        <source>The backup was not restored.</source>
        <translation>La copia de seguridad no se ha restaurado.</translation>
    </message>
    <message>
        <source>There is no database in the folder %1 to restore it into.</source>
        <translation>No hay ninguna base de datos en la carpeta %1 en la que restaurarla.</translation>
    </message>
    <message>
        <source>%1 is the database itself.</source>
        <translation>%1 es la propia base de datos.</translation>
    </message>
    <message>
        <source>Restore the backup without one of the database as it is now? What was stored since the backup is lost then.</source>
        <translation>¿Restaurar la copia sin hacer antes una de la base de datos tal como está ahora? Lo guardado desde la copia se pierde entonces.</translation>
    </message>
    <message>
        <source>The backup %1 was restored.
</source>
        <translation>La copia de seguridad %1 se ha restaurado.
</translation>
    </message>
    <message>
        <source>%1

Restore a backup of the database? The newest backup that can be read is chosen; the database as it is now is backed up first.</source>
        <translation>%1

¿Restaurar una copia de seguridad de la base de datos? Se elige la más reciente que se pueda leer; antes se hace una copia de la base tal como está ahora.</translation>
    </message>
</context>
<context>
    <name>TableCsv</name>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de datos no está abierta.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>%1 is not a plain file but %2, so it was left as it is. Remove it or move it elsewhere, then try again.</source>
        <translation>%1 no es un archivo normal sino %2, así que se ha dejado como estaba. Elimínelo o muévalo a otro sitio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is a hard link: it is one of %2 names of the same file, so it was left as it is. Remove it or move it elsewhere, then try again.</source>
        <translation>%1 es un enlace duro: uno de los %2 nombres del mismo archivo, así que se ha dejado como estaba. Elimínelo o muévalo a otro sitio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the disk is full. Make room on it and try again</source>
        <translation>el disco está lleno. Libere espacio y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>the disk is full for this user (the disk quota is used up). Make room and try again</source>
        <translation>el disco está lleno para este usuario (se ha agotado la cuota). Libere espacio y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>access is denied (the file or its folder is protected)</source>
        <translation>se deniega el acceso (el archivo o su carpeta están protegidos)</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco ha notificado un error de entrada/salida</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>a part of its folder&apos;s path is not a folder</source>
        <translation>una parte de la ruta de su carpeta no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a symbolic link, or its path has too many of them</source>
        <translation>es un enlace simbólico, o su ruta contiene demasiados</translation>
    </message>
    <message>
        <source>its name or path is too long</source>
        <translation>su nombre o su ruta es demasiado largo</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>the file has grown too large</source>
        <translation>el archivo se ha hecho demasiado grande</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>it is not a file on a disk</source>
        <translation>no es un archivo de un disco</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encuentra el archivo: %1</translation>
    </message>
    <message>
        <source>it is %1, not a plain file.</source>
        <translation>es %1, no un archivo normal.</translation>
    </message>
    <message>
        <source>(the part written could not be taken out again)</source>
        <translation>(no se ha podido quitar la parte escrita)</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>el archivo no está abierto</translation>
    </message>
</context>
<context>
    <name>TypedDateEdit</name>
    <message>
        <source>There is no month %1</source>
        <translation>No hay mes %1</translation>
    </message>
    <message>
        <source>There is no day %1</source>
        <translation>No hay día %1</translation>
    </message>
    <message>
        <source>The box takes the years %1 to %2, not %3</source>
        <translation>La casilla admite los años %1 a %2, no %3</translation>
    </message>
    <message>
        <source>%1 has no day %2</source>
        <translation>%1 no tiene día %2</translation>
    </message>
    <message>
        <source>%1 %2 has no day %3</source>
        <translation>%1 de %2 no tiene día %3</translation>
    </message>
    <message>
        <source>%1; the box keeps %2.</source>
        <translation>%1; la casilla conserva %2.</translation>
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
