// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipts/ReceiptLabels.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ReceiptLabels {

namespace {

using R = Rule;

// Decides what one line of receipt text says by trying it against regular expressions in a fixed
// order. Each language has a table that pairs a rule with a pattern, and a further table holds
// patterns that apply in any language. compile() joins the patterns of the chosen languages into
// one expression a rule, and classify() keeps that result in a cache shared between threads, keyed
// by the language list. The first rule that matches goes through outcome() to become a kind and,
// for totals, a priority; a line that matches none is taken for an item.
const QString currency = u"(?:S\\$|US\\$|\\$|RM|€|£|USD|EUR|GBP|SGD|MYR|CHF)"_s;

// Words every receipt may carry whatever its language: tax codes in a VAT table.
const QList<Label>& common()
{
    // The currency pattern has to stay one closed group, because the "?" that follows it here
    // makes the whole of it optional. At most two letters may stand before the rate, so "A 19,0 %
    // 1,23 6,47 7,70" matches the first pattern while "MILK 2% 3.49" does not. The table is built
    // on the first call, and C++ makes that initialisation happen once even when two threads
    // arrive together.
    static const QList<Label> labels {
        { R::TaxSummary,
            u"^\\W*(?:[A-Z]{1,2}\\s*(?:@\\s*)?)?\\d{1,2}(?:[.,]\\d{1,2})?\\s*%(?:\\s+"_s + currency
                + u"?\\s?-?\\d[\\d.,]*)+\\s*$"_s },
        // A tax code's row of a GST summary: "SR @ 6% 9.62 0.58", "ZRL 0 1,007.50".
        { R::TaxSummary,
            u"^\\W*(?:SR|ZR|ZRL|IR|ES|OS|TX)\\b\\W*(?:[@=:(]|\\d+(?:[.,]\\d+)?\\s*%|\\d{1,2}\\s)"_s },
        // A tax code and figures only: "SR 103.77 6.23", "SR RM31.98 1.92".
        { R::TaxSummary,
            u"^\\W*(?:SR|ZR|ZRL|IR|ES|OS|TX)\\W*(?:RM\\s?)?\\d[\\d.,]*(?:\\s+(?:RM\\s?)?\\d[\\d.,]*)+\\W*$"_s },
    };
    return labels;
}

// The order of entries between rules has no effect here, as compile() picks them out rule by rule.
// The short total words end in (?!\w) instead of \b because "TOT." ends in a point: between a
// point and a blank there is no word boundary, so \b would refuse "TOT. 5.00". ROUND counts as
// rounding only when it is the only word on the line, which leaves "ROUND STEAK 5.99" an item.
const QList<Label>& english()
{
    static const QList<Label> labels {
        { R::NotTotal,
            u"\\bTOTAL\\s*(?:QTY|QUANTITY|ITEMS?|POINTS?|PTS|SAVINGS?|SAVED|DISCOUNTS?|NO\\b|COUNT|WEIGHT|"
            "UNITS?)|\\bPOINTS?\\b|\\bPTS\\b|\\bITEM\\s*\\(?S\\)?\\s*SOLD|\\bITEMS\\b|\\bNO\\.?\\s*OF\\s*"
            "ITEMS|"
            "\\bYOU\\s+SAVED|\\bSAVED\\b|\\bSUGGESTED\\b|\\bTIP\\s+GUIDE"_s },
        { R::TotalTax,
            u"\\bTOTAL\\s*(?:GST|VAT|TAX|SST)\\b|\\b(?:GST|VAT|TAX|SST)\\s*TOTAL\\b|"
            "\\bINCLUDES?\\s+\\d+(?:[.,]\\d+)?\\s*%\\s*(?:GST|VAT|TAX|SST)\\b"_s },
        // The engine reads SUBTOTAL as SUBTUTA now and then.
        { R::Subtotal, u"\\bSUB\\s*-?\\s*TOTAL\\b|\\bSUBTUTA"_s },
        { R::PreTax,
            u"\\bTOTAL\\b.*\\b(?:EXCL|EXCLUDING|EXCLUSIVE|BEFORE\\s+TAX|W/O|NET\\s+OF)|\\bNET\\s+AMOUNT\\b|"
            "\\bAMOUNT\\s+EXCL"_s },
        { R::TenderedTotal,
            u"\\b(?:ACCEPTED|RECEIVED|TENDERED)\\s+(?:TOTAL|TATAL|TOTAI)|\\bTOTAL\\s+(?:PAID|TENDERED|RECEIVED)\\b"_s },
        { R::Rounded,
            u"\\bROUNDED\\s+TOTAL|\\bTOTAL\\s+ROUNDED|\\bTOTAL\\s+AFTER\\s+(?:ROUNDING|ADJ)|\\bAFTER\\s+ADJ|"
            "\\bFINAL\\s*TOTAL"_s },
        { R::Rounding, u"\\bROUNDING\\b|\\bROUND\\s*ADJ|\\bRND\\s*ADJ|^\\W*ROUND\\W*$"_s },
        { R::StrongTotal,
            u"\\bGRAND\\s+TOTAL|\\bNETT?\\s+TOTAL|\\bAMOUNT\\s+DUE|\\bAMT\\s+DUE|\\bBALANCE\\s+DUE|"
            "\\bTOTAL\\s+(?:AMOUNT\\s+)?PAYABLE|\\bAMOUNT\\s+PAYABLE|\\bTOTAL\\s*\\(\\s*(?:RM|\\$|S\\$|EUR|€|"
            "£|"
            "USD|SGD)\\s*\\)|\\bTOTAL\\b.*\\bINCL|\\bTOTAL\\s+DUE|\\bTOTAL\\s+TO\\s+PAY|\\bTO\\s+PAY\\b|"
            "\\bTOTAL\\s+PAY|\\bNET\\s+AMT\\b|^\\W*DUE\\b"_s },
        // A total as the engine misreads it ("TOT.", "Tots!", "TATAL", "Totai") is still one.
        { R::PlainTotal,
            u"^\\W*(?:\\w+\\s+)?(?:TOTAL|TTL|TOT\\.|TOTS|TATAL|TOTAI|JOTAL)(?!\\w)|\\bTOTAL\\s*(?:EUR|RM|USD|"
            "GBP|\\$|€|£)?\\s*:?\\s*(?:"_s
                + currency + u"\\s?)?-?\\d"_s },
        { R::Service,
            u"\\bSER\\w*\\.?\\s+(?:CHARGE|CHG)|\\bSVC\\s*CHG|\\bTIP\\b|\\bGRATUITY\\b|\\bDEPOSIT\\b"_s },
        { R::Discount,
            u"\\bDISCOUNTS?\\b|\\bDISC\\b|\\bCOUPON\\b|\\bSAVINGS?\\b|\\bPROMO\\b|\\bMARKDOWN\\b"_s },
        // The engine reads GST as 6ST or GS7 now and then.
        { R::Tax, u"\\b(?:GST|VAT|TAX|TAXES|SST|HST|PST|6ST|GS7)\\b|\\bGS!"_s },
        { R::Change, u"\\bCHANGE\\b"_s },
        { R::Card, u"\\b(?:CARD|VISA|MASTER|MASTERCARD|DEBIT|CREDIT|AMEX|DISCOVER|EDC|EFTPOS|NETS)\\b"_s },
        { R::Tender, u"\\b(?:CASH|TEND|TENDER|TENDERED|PAID|PAYMENT|RINGGIT)\\b"_s },
        { R::Other,
            u"\\b(?:TOTAL|BALANCE|AMOUNT|AMT|DUE|APPROVED|AUTH|ACCOUNT|ACCT|EBT|SOLD|THANK|CASHIER|REGISTER|"
            "RECEIPT|INVOICE|SAVINGS)\\b"_s },
    };
    return labels;
}

// "Summe EUR 12,50" matches StrongTotal and so outranks a bare "Summe 12,50", which is only a
// PlainTotal. The change pattern accepts RÜCKGELD, RUECKGELD and RUCKGELD, so an umlaut written as
// two letters or read without its dots still matches.
const QList<Label>& german()
{
    static const QList<Label> labels {
        { R::NotTotal,
            u"\\bANZAHL\\s+(?:ARTIKEL|POSITIONEN)|\\bPOSTEN\\s*:|\\bARTIKELANZAHL|\\bPUNKTE\\b"_s },
        { R::TotalTax,
            u"\\bMWST\\.?[-\\s]*(?:SUMME|GESAMT)|\\b(?:SUMME|GESAMT)\\s+MWST|\\bSTEUER\\s+GESAMT"_s },
        { R::Subtotal, u"\\bZWISCHENSUMME\\b|\\bZW\\.?[-\\s]?SUMME"_s },
        { R::PreTax, u"\\bNETTO(?:BETRAG|SUMME|UMSATZ)?\\b|\\bSUMME\\s+NETTO"_s },
        { R::Rounded, u"\\bGERUNDET"_s },
        { R::Rounding, u"\\bRUNDUNG\\b"_s },
        { R::StrongTotal,
            u"\\bZU\\s+ZAHLEN\\b|\\bGESAMTBETRAG\\b|\\bENDBETRAG\\b|\\bGESAMTSUMME\\b|\\bRECHNUNGSBETRAG\\b|"
            "\\bSUMME\\s+(?:EUR|€)"_s },
        { R::PlainTotal, u"^\\W*(?:\\w+\\s+)?(?:SUMME|GESAMT|BETRAG)\\b"_s },
        { R::Service, u"\\bPFAND\\b|\\bLEERGUT\\b|\\bTRINKGELD\\b|\\bBEDIENUNG"_s },
        { R::Discount,
            u"\\bRABATT\\b|\\bNACHLASS\\b|\\bPREISVORTEIL|\\bGUTSCHEIN\\b|\\bERMÄSSIGUNG|\\bERSPARNIS"_s },
        { R::Other, u"\\bBRUTTO\\b"_s },
        { R::Tax, u"\\bMWST\\b|\\bMW\\.?ST\\b|\\bUST\\b|\\bMEHRWERTSTEUER|\\bSTEUER\\b"_s },
        { R::Change, u"\\bR(?:Ü|UE?)CKGELD\\b|\\bZURÜCK\\b|\\bZURUECK\\b|\\bWECHSELGELD\\b"_s },
        { R::Card,
            u"\\bEC[-\\s]?KARTE|\\bGIROCARD\\b|\\bKARTE\\b|\\bKARTENZAHLUNG|\\bMAESTRO\\b|\\bV\\s?PAY\\b|"
            "\\bEC[-\\s]?CASH|\\bBEZAHLUNG\\b"_s },
        // "BAR" starts the cash line; a chocolate bar's name is no tender.
        { R::Tender, u"^\\W*BAR\\b|\\bBARGELD\\b|\\bGEGEBEN\\b|\\bBEZAHLT\\b"_s },
        { R::Other,
            u"\\bUHR\\b|\\bÖFFNUNGSZEITEN|\\bSTEUER-?NR|\\bUST-?ID|\\bKASSE\\b|\\bBON-?NR|\\bDANKE\\b|"
            "\\bKASSIERER|\\bBEDIENER|\\bTSE\\b|\\bSIGNATUR"_s },
    };
    return labels;
}

// French shares the word TOTAL with English, so the narrower rules carry the weight: "TOTAL TVA
// 2,10" is tax and "TOTAL HT 10,00" a pre-tax total only because TotalTax and PreTax are tried
// before PlainTotal. Without French among the languages, the English PlainTotal takes "TOTAL TVA
// 2,10" as an amount to pay.
const QList<Label>& french()
{
    static const QList<Label> labels {
        { R::NotTotal,
            u"\\bNOMBRE\\s+D['’]?\\s*ARTICLES|\\bNB\\.?\\s+(?:D['’]\\s*)?ARTICLES|\\bPOINTS\\s+FIDÉLITÉ"_s },
        { R::TotalTax, u"\\bTOTAL\\s+TVA\\b|\\bTVA\\s+TOTALE|\\bDONT\\s+TVA"_s },
        { R::Subtotal, u"\\bSOUS[-\\s]?TOTAL\\b"_s },
        { R::PreTax,
            u"\\bTOTAL\\s+H\\.?T\\.?(?!\\w)|\\bMONTANT\\s+H\\.?T\\.?(?!\\w)|\\bHORS\\s+TAXES?\\b"_s },
        { R::Rounding, u"\\bARRONDI"_s },
        { R::StrongTotal,
            u"\\bTOTAL\\s+(?:À|A)\\s+PAYER|\\bNET\\s+(?:À|A)\\s+PAYER|\\bMONTANT\\s+(?:À|A)\\s+PAYER|"
            "\\bTOTAL\\s+T\\.?T\\.?C\\.?(?!\\w)|\\bMONTANT\\s+T\\.?T\\.?C"_s },
        { R::PlainTotal, u"^\\W*(?:\\w+\\s+)?TOTAL\\b|^\\W*MONTANT\\b"_s },
        { R::Service, u"\\bCONSIGNE\\b|\\bPOURBOIRE\\b"_s },
        { R::Discount, u"\\bREMISE\\b|\\bRÉDUCTION\\b|\\bREDUCTION\\b|\\bRABAIS\\b|\\bAVANTAGE\\b"_s },
        { R::Tax, u"\\bTVA\\b|\\bT\\.V\\.A\\."_s },
        { R::Change, u"\\bRENDU\\b|\\bMONNAIE\\b|\\bÀ\\s+RENDRE"_s },
        { R::Card, u"\\bCB\\b|\\bCARTE\\b|\\bSANS\\s+CONTACT"_s },
        { R::Tender, u"\\bESP[EÈ]CES\\b|\\bREÇU\\b|\\bREGLEMENT\\b|\\bRÈGLEMENT\\b|\\bPAYÉ\\b"_s },
        { R::Other,
            u"\\bMERCI\\b|\\bCAISSE\\b|\\bTICKET\\b|\\bSIRET\\b|\\bCAISSI[EÈ]RE?\\b|\\bHORAIRES\\b"_s },
    };
    return labels;
}

// "Uw voordeel 1,50" matches NotTotal before the Discount rule sees VOORDEEL, so this savings line
// becomes Kind::Other and the parser does not take it off the sum. Any other line with VOORDEEL
// counts as a discount.
const QList<Label>& dutch()
{
    static const QList<Label> labels {
        { R::NotTotal, u"\\bAANTAL\\s+ARTIKELEN|\\bAANTAL\\b|\\bPUNTEN\\b|\\bUW\\s+VOORDEEL"_s },
        { R::TotalTax, u"\\bTOTAAL\\s+BTW\\b|\\bBTW\\s+TOTAAL"_s },
        { R::Subtotal, u"\\bSUBTOTAAL\\b"_s },
        { R::PreTax, u"\\bEXCL\\.?\\s+BTW|\\bTOTAAL\\s+EXCL"_s },
        { R::Rounding, u"\\bAFRONDING"_s },
        { R::StrongTotal, u"\\bTE\\s+BETALEN\\b|\\bTOTAALBEDRAG\\b|\\bTOTAAL\\s+INCL"_s },
        { R::PlainTotal, u"^\\W*(?:\\w+\\s+)?TOTAAL\\b"_s },
        { R::Service, u"\\bSTATIEGELD\\b|\\bEMBALLAGE\\b|\\bLEEGGOED\\b|\\bFOOI\\b"_s },
        { R::Discount, u"\\bKORTING\\b|\\bACTIE\\b|\\bVOORDEEL\\b|\\bBONUS\\b"_s },
        { R::Tax, u"\\bBTW\\b"_s },
        { R::Change, u"\\bWISSELGELD\\b|\\bTERUG\\b|\\bRETOUR\\b"_s },
        { R::Card, u"\\bPIN\\b|\\bPINNEN\\b|\\bBETAALKAART|\\bCONTACTLOOS\\b|\\bMAESTRO\\b"_s },
        { R::Tender, u"\\bCONTANT\\b|\\bGEGEVEN\\b|\\bBETAALD\\b"_s },
        { R::Other, u"\\bBEDANKT\\b|\\bKASSA\\b|\\bKASSIÈRE|\\bKVK\\b|\\bOPENINGSTIJDEN"_s },
    };
    return labels;
}

// As in French, TOTAL is also an English label, so "TOTAL IVA 2,10" depends on the TotalTax entry
// here to be read as tax and not as a payable total. Abbreviations that may end in a point close
// with (?!\w), since \b would fail between the point and a blank.
const QList<Label>& spanish()
{
    static const QList<Label> labels {
        { R::NotTotal, u"\\bN[ºO°.]?\\s*(?:DE\\s+)?ART[ÍI]CULOS|\\bART[ÍI]CULOS\\b|\\bUNIDADES\\b"_s },
        { R::TotalTax, u"\\bTOTAL\\s+I\\.?V\\.?A\\.?(?!\\w)|\\bCUOTA\\s+I\\.?V\\.?A|\\bIVA\\s+INCLUIDO"_s },
        { R::Subtotal, u"\\bSUBTOTAL\\b"_s },
        { R::PreTax, u"\\bBASE\\s+IMPONIBLE|\\bTOTAL\\s+SIN\\s+IVA"_s },
        { R::Rounding, u"\\bREDONDEO\\b"_s },
        { R::StrongTotal,
            u"\\bTOTAL\\s+A\\s+PAGAR|\\bIMPORTE\\s+TOTAL|\\bTOTAL\\s+COMPRA|\\bTOTAL\\s+EUROS?\\b"_s },
        { R::PlainTotal, u"^\\W*(?:\\w+\\s+)?(?:TOTAL|IMPORTE)\\b"_s },
        { R::Service, u"\\bPROPINA\\b|\\bSERVICIO\\b"_s },
        { R::Discount, u"\\bDESCUENTO\\b|\\bDTO\\.?(?!\\w)|\\bPROMOCI[ÓO]N\\b|\\bAHORRO\\b"_s },
        { R::Tax, u"\\bIVA\\b|\\bI\\.V\\.A\\."_s },
        { R::Change, u"\\bCAMBIO\\b|\\bA\\s+DEVOLVER|\\bDEVOLUCI[ÓO]N\\b"_s },
        { R::Card, u"\\bTARJETA\\b|\\bDAT[ÁA]FONO\\b"_s },
        { R::Tender, u"\\bEFECTIVO\\b|\\bENTREGADO\\b|\\bENTREGA\\b|\\bPAGADO\\b"_s },
        { R::Other,
            u"\\bGRACIAS\\b|\\bCAJA\\b|\\bCAJERO\\b|\\bC\\.?I\\.?F\\.?(?!\\w)|\\bN\\.?I\\.?F\\.?(?!\\w)|\\bFACTURA\\b"_s },
    };
    return labels;
}

// The English patterns do not match TOTALE, because a letter follows TOTAL. "TOTALE 12,50" is
// therefore a payable total only when Italian is among the languages, and an item otherwise.
const QList<Label>& italian()
{
    static const QList<Label> labels {
        { R::NotTotal, u"\\bN\\.?\\s*PEZZI|\\bNUMERO\\s+(?:PEZZI|ARTICOLI)|\\bPEZZI\\b|\\bPUNTI\\b"_s },
        { R::TotalTax, u"\\bTOTALE\\s+IVA|\\bDI\\s+CUI\\s+IVA|\\bIVA\\s+TOTALE"_s },
        { R::Subtotal, u"\\bSUBTOTALE\\b"_s },
        { R::PreTax, u"\\bIMPONIBILE\\b"_s },
        { R::Rounding, u"\\bARROTONDAMENTO\\b"_s },
        { R::StrongTotal,
            u"\\bTOTALE\\s+(?:COMPLESSIVO|DA\\s+PAGARE|EURO?)\\b|\\bIMPORTO\\s+DA\\s+PAGARE"_s },
        { R::PlainTotal, u"^\\W*(?:\\w+\\s+)?TOTALE\\b"_s },
        { R::Service, u"\\bSERVIZIO\\b|\\bCOPERTO\\b|\\bMANCIA\\b|\\bCAUZIONE\\b"_s },
        { R::Discount, u"\\bSCONTO\\b|\\bRIBASSO\\b|\\bPROMOZIONE\\b"_s },
        { R::Tax, u"\\bIVA\\b"_s },
        { R::Change, u"\\bRESTO\\b"_s },
        { R::Card, u"\\bCARTA\\b|\\bBANCOMAT\\b|\\bPAGAMENTO\\s+ELETTRONICO|\\bPOS\\b"_s },
        { R::Tender, u"\\bCONTANT[EI]\\b|\\bIMPORTO\\s+PAGATO"_s },
        { R::Other,
            u"\\bGRAZIE\\b|\\bCASSA\\b|\\bSCONTRINO\\b|\\bDOCUMENTO\\s+COMMERCIALE|\\bCASSIERE\\b"_s },
    };
    return labels;
}

// This array, not the enum, sets the order and the set of rules tried: a rule left out here is
// never compiled, and its labels are silently ignored. Specific rules must precede general ones.
// "SUB TOTAL 45.00" also fits PlainTotal, which allows one word before TOTAL, so Subtotal comes
// first; "TOTAL INCL GST 12.00" must meet StrongTotal before Tax.
constexpr std::array rules { R::NotTotal, R::TotalTax, R::Subtotal, R::PreTax, R::TenderedTotal, R::Rounded,
    R::Rounding, R::StrongTotal, R::PlainTotal, R::TaxSummary, R::Service, R::Discount, R::Tax, R::Change,
    R::Card, R::Tender, R::Other };

// Several rules fold into one kind here, and the difference is lost to the caller. TotalTax and
// Tax both give Kind::Tax, which is why the parser's keepSummary() searches the text again to tell
// the whole receipt's tax from one line of it.
Classified outcome(Rule rule)
{
    switch (rule) {
    case R::NotTotal:
    case R::Other:
        return { Kind::Other };
    case R::TotalTax:
    case R::Tax:
        return { Kind::Tax };
    case R::Subtotal:
        return { Kind::Subtotal };
    case R::PreTax:
        return { Kind::PreTax };
    case R::TenderedTotal:
    case R::Tender:
        return { Kind::Tendered };
    // The parser's chooseTotal() takes the highest priority and, between equals, the last line.
    // With "TOTAL 20.03" at 1 and "ROUNDED TOTAL 20.05" at 3, it starts from 20.05.
    case R::Rounded:
        return { Kind::Payable, 3 };
    case R::Rounding:
        return { Kind::Rounding };
    case R::StrongTotal:
        return { Kind::Payable, 2 };
    case R::PlainTotal:
        return { Kind::Payable, 1 };
    case R::TaxSummary:
        return { Kind::TaxSummary };
    case R::Service:
        return { Kind::Service };
    case R::Discount:
        return { Kind::Discount };
    case R::Change:
        return { Kind::Change };
    case R::Card:
        return { Kind::Card };
    }
    // A rule added to the enum without a case above would end here and make its lines items, since
    // a default Classified is Kind::Item.
    return {};
}

// One expression a rule: the words of every language given. Within a rule of one language the
// labels keep their order; the rules' order decides between rules.
using Compiled = QList<std::pair<Rule, QRegularExpression>>;

// Rules form the outer loop and languages the inner one, so a rule of any language is tried before
// a later rule of every language. That lets a French TotalTax beat the English PlainTotal.
Compiled compile(const QList<QLocale::Language>& languages)
{
    Compiled compiled;
    for (const Rule rule : rules) {
        QStringList patterns;
        const auto take = [&](const QList<Label>& labels) {
            for (const Label& label : labels)
                if (label.rule == rule)
                    patterns << u"(?:"_s + label.pattern + u')';
        };
        take(common());
        for (const QLocale::Language language : languages)
            take(labelsOf(language));
        // An empty expression matches every text, so a rule without patterns must be skipped or it
        // would claim each line that reaches it. The Unicode option makes \b and \w treat accented
        // letters as word characters; without it, "\bÖFFNUNGSZEITEN" would find no boundary before
        // the Ö at the start of a line.
        if (!patterns.isEmpty())
            compiled << std::make_pair(rule,
                QRegularExpression(patterns.join(u'|'),
                    QRegularExpression::CaseInsensitiveOption
                        | QRegularExpression::UseUnicodePropertiesOption));
    }
    return compiled;
}

}

// The reference returned stays valid for later use because each table, the empty one included, is
// a static. classify() relies on the empty list to recognise a language it has no words for.
const QList<Label>& labelsOf(QLocale::Language language)
{
    static const QList<Label> none;
    switch (language) {
    case QLocale::English:
        return english();
    case QLocale::German:
        return german();
    case QLocale::French:
        return french();
    case QLocale::Dutch:
        return dutch();
    case QLocale::Spanish:
        return spanish();
    case QLocale::Italian:
        return italian();
    default:
        return none;
    }
}

// Neither this list nor the switch in labelsOf() is derived from the other, so a new language has
// to be added to both.
QList<QLocale::Language> knownLanguages()
{
    return { QLocale::English, QLocale::German, QLocale::French, QLocale::Dutch, QLocale::Spanish,
        QLocale::Italian };
}

Classified classify(const QString& text, const QList<QLocale::Language>& languages)
{
    // English first, then the others; a reading thread and the window may classify at once.
    QList<QLocale::Language> wanted { QLocale::English };
    // Repeated languages and those without a table are dropped, so they neither double the
    // patterns nor create extra cache entries.
    for (const QLocale::Language language : languages)
        if (!wanted.contains(language) && !labelsOf(language).isEmpty())
            wanted << language;
    QString key;
    // The comma keeps neighbouring numbers apart: without it, 1 and 23 would give the same key as
    // 12 and 3. The order of languages is part of the key, so the same languages in another order
    // are compiled again, with the same result.
    for (const QLocale::Language language : wanted)
        key += QString::number(int(language)) + u',';
    static QMutex lock;
    static QHash<QString, Compiled> cache;
    Compiled compiled;
    {
        // The lock is held while compiling, so a second thread wanting the same languages waits
        // and then finds the entry. The list is copied out before the lock is released, because an
        // insert by another thread may move the hash's entries; the copy is cheap, as QList shares
        // its data. Matching then runs without the lock.
        const QMutexLocker locker(&lock);
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.insert(key, compile(wanted));
        compiled = it.value();
    }
    for (const auto& [rule, re] : compiled)
        if (re.match(text).hasMatch())
            return outcome(rule);
    // Item is what remains, not something recognised: an empty or unreadable text ends here too,
    // and the caller must still check for a name and a price.
    return { Kind::Item };
}

}
