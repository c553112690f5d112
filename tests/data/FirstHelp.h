// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The help texts that databases were made with before the keyboard notes: an older database holds them.
namespace FirstHelp {

// Gives back one of three fixed help texts, picked by page number, and a null string for a number
// outside 1 to 3. The texts are constants and nothing is read from a database or a file, so the
// same number gives the same text on each call. Being inline, the function can be defined in this
// header and included by several test sources without a clash at link time.
inline QString page(int tabnum)
{
    switch (tabnum) {
    case 1:
        // The compiler joins the pieces with nothing between them. A sentence that runs on needs
        // the blank at the end of its piece, and a line ends only where \n is written. The wording
        // is data: one changed letter makes it a different text from the one an older database
        // holds.
        return QStringLiteral(
            "Provendo Items: your purchase history.\n"
            "\n"
            "Typing in a receipt:\n"
            "1. Click \"Enter Receipt Information\". Today's date is filled in and selected; type the "
            "receipt's date over it if it is another day.\n"
            "2. Type the item, its brand or type, the price and the quantity. Leaving the price or the "
            "quantity works out the line total. Tick \"Price Per Pound\" when the price is per pound and "
            "type the weight as the quantity.\n"
            "3. Click [6], [12] or [24] to add a pack size to the item name.\n"
            "4. Click \"Update Record\" to store the line; the next line opens with the same date. A line "
            "without a date or an item is not stored.\n"
            "5. Click \"Finished Entering\" when the receipt is done. A line not yet stored with \"Update "
            "Record\" is dropped.\n"
            "\n"
            "Looking back:\n"
            "Choose a date under \"Purchase Dates\" to list what was bought that day and see the trip's "
            "total, or choose \"All\" to list every item. Click an item to see its purchases; step "
            "through them with the arrows below the fields. Correct a purchase and click \"Update "
            "Record\" to store the correction.\n"
            "\n"
            "The Records menu refreshes the lists, deletes the purchase shown, moves a whole trip to "
            "another date and renames an item. The Query menu shows what you have spent.");
    // The long lines are not wrapped in the text itself; a paragraph or numbered step is one line
    // up to its \n, and whatever shows it has to wrap it.
    case 2:
        return QStringLiteral(
            "Make Provendo List: the next shopping list.\n"
            "\n"
            "1. Click \"Start New List\". The list file Provendo.txt is started afresh and every item you "
            "have ever bought is listed.\n"
            "2. Click an item. If it was bought under brand names, its brands are listed below: click "
            "one. The latest purchase is shown with its price and quantity; type the quantity you need "
            "and the cost per item follows.\n"
            "3. \"Have Coupon\" is ticked when a coupon for the item and brand is on file. \"Query for "
            "Coupon\" looks for a coupon of any brand.\n"
            "4. Click \"Save to Provendo List\" to add the line to the list; the total list cost grows.\n"
            "5. Click \"List Complete\" to add the total to the end of the list.\n"
            "6. Click \"Print List\" on the menu bar to print it. Without a printer the list is saved as "
            "Provendo.pdf beside the program.\n"
            "\n"
            "Nothing typed on this page changes your purchase history.");
    case 3:
        // As on the other two pages, the first line is a title followed by an empty line, and the
        // text ends without a line break. A comparison with stored text depends on that ending
        // too.
        return QStringLiteral(
            "Coupons: your coupon file.\n"
            "\n"
            "Typing in coupons:\n"
            "1. Click \"Enter Coupons\".\n"
            "2. Type the item, the brand or maker, the store code (press Tab on an empty code for VCP), "
            "the value and the expiry date. Leave the value empty for a \"2 for 1\" offer.\n"
            "3. Click \"Update Record\" to store the coupon and open a blank one. A coupon without an "
            "item, a store code or an expiry date is not stored.\n"
            "4. Click \"Finished Entering\" when you are done.\n"
            "\n"
            "Looking through them:\n"
            "Choose a store under \"Coupon Type\" to list the items it has coupons for, then click an "
            "item to see its coupons and how many there are. The scroll bar under the list steps from "
            "item to item.\n"
            "\n"
            "The Records menu deletes the coupon shown and deletes every expired coupon. File > Print "
            "Coupon List writes CoupList.txt and prints it (without a printer: CoupList.pdf).");
    default:
        // A null QString, which isEmpty() also reports as empty, so a caller can tell an unknown
        // number from a page.
        return {};
    }
}

}
