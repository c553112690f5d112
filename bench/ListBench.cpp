// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

using namespace Qt::StringLiterals;

namespace BenchRows {

// Page 2: the shopping list.
QVector<Scenario> page2(Bench& b)
{
    // 80 bytes with the line end, the text that the stdio side of the last row appends.
    const QByteArray line = QByteArray(78, 'x') + "\r\n";
    const QByteArray path = (b.programFolder + u"bench.txt"_s).toLocal8Bit();
    // The row counts are queried while this table is being built, but the steps run later and hold
    // only a reference to b, which therefore has to outlive the scenarios.
    return {
        { .name = u"Start New List"_s,
            .rows = b.facts.lines,
            .ready = [&b] { return b.page2; },
            .program = { .step = [&b] { b.startList->click(); }, .after = [&b] { b.startList->click(); } },
            .bare = { .step = [&b] { b.bare.run(Sql::listItems); } },
            .plans = { { u"Start New List"_s, Sql::listItems } } },
        { .name = u"page 2 item choice (no brand: latest + coupon)"_s,
            .rows = b.count(u"SELECT Count(*) FROM Purchase WHERE Item = ?"_s, { b.unbranded }),
            .ready =
                [&b] {
                    // The button is touched only when page 2 is there; without the page the row
                    // reports that it is not ready.
                    if (b.page2)
                        b.startList->click();
                    return b.page2;
                },
            .program = { .step = [&b] { b.chooseItem(b.selectItems, b.unbranded); },
                .before = [&b] { b.selectItems->setCurrentRow(-1); } },
            .bare = { .step =
                          [&b] {
                              // The same four statements with the same values as in the plans
                              // below, so a change to one list belongs in the other as well. The
                              // date for latestShown comes ready from b and not from the query
                              // before it.
                              b.bare.run(Sql::brands, { b.unbranded });
                              b.bare.run(Sql::latest, { b.unbranded });
                              b.bare.run(Sql::latestShown, { b.unbranded, b.unbrandedLatest });
                              b.bare.run(Sql::couponWithoutMaker, { b.unbranded });
                          } },
            .plans = { { u"page 2 item"_s, Sql::brands, { b.unbranded } },
                { u"page 2 item"_s, Sql::latest, { b.unbranded } },
                { u"page 2 item"_s, Sql::latestShown, { b.unbranded, b.unbrandedLatest } },
                { u"page 2 item"_s, Sql::couponWithoutMaker, { b.unbranded } } } },
        { .name = u"page 2 brand choice (latest + coupon)"_s,
            .rows = b.count(
                u"SELECT Count(*) FROM Purchase WHERE Item = ? AND Brand = ?"_s, { b.branded, b.brand }),
            .ready =
                [&b] {
                    if (!b.page2 || !b.selectBrand)
                        return false;
                    // The item has to be chosen first, as the step then picks one of its brands in
                    // the second list.
                    b.chooseItem(b.selectItems, b.branded);
                    return true;
                },
            .program = { .step = [&b] { b.chooseItem(b.selectBrand, b.brand); },
                .before = [&b] { b.selectBrand->setCurrentRow(-1); } },
            .bare = { .step =
                          [&b] {
                              // The brand's version of the lookups above. The list of brands is
                              // not read again, since choosing a brand leaves the item as it is.
                              b.bare.run(Sql::latestOfBrand, { b.branded, b.brand });
                              b.bare.run(Sql::latestOfBrandShown, { b.branded, b.brand, b.brandLatest });
                              b.bare.run(Sql::couponOfBrand, { b.branded, b.brand });
                          } },
            .plans = { { u"page 2 brand"_s, Sql::latestOfBrand, { b.branded, b.brand } },
                { u"page 2 brand"_s, Sql::latestOfBrandShown, { b.branded, b.brand, b.brandLatest } },
                { u"page 2 brand"_s, Sql::couponOfBrand, { b.branded, b.brand } } } },
        { .name = u"save 100 lines to the list file"_s,
            .rows = 100,
            .ready = [&b] { return b.page2 && b.saveToList; },
            .program = { .step =
                             [&b] {
                                 // One step is 100 clicks, to match the 100 appends of the bare
                                 // side; a figure for this row stands for all of them together.
                                 for (int i = 0; i < 100; ++i)
                                     b.saveToList->click();
                             } },
            .bare = { .step =
                          [line, path] {
                              for (int i = 0; i < 100; ++i) {
                                  // The file is opened and closed for every line, so each one is
                                  // handed to the system on its own instead of 100 being gathered
                                  // in one buffer. Binary mode keeps the line end at two bytes,
                                  // and append mode makes each run add 8000 bytes.
                                  FILE* file = std::fopen(path.constData(), "ab");
                                  std::fwrite(line.constData(), 1, size_t(line.size()), file);
                                  std::fclose(file);
                              }
                          } },
            .note = u"bare: 100 appends with stdio"_s },
    };
}

}
