// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

// A temporary program folder holding a fresh Provendo2.mdb made from the schema, plus helpers to
// seed and inspect it through a connection of the test's own.
//
// With PROVENDO_TEST_DATABASE set to a postgresql:// address (tools/with-postgres.sh sets it), the
// database is that server database instead, emptied and given the program's tables afresh, and
// the helpers run on a server connection of their own: the same test runs on either engine.
class TestFolder {
public:
    enum class Engine { FromEnvironment, File };
    // withDatabase false leaves the folder empty (and the server database without tables). File:
    // a file whatever the environment says.
    explicit TestFolder(bool withDatabase = true, Engine engine = Engine::FromEnvironment);
    ~TestFolder();

    // The server database's address from the environment; empty when the tests run on files.
    static QString serverAddress();
    bool onServer() const { return !m_server.isEmpty(); }
    // What Database::open takes: the file, or the server database.
    QString databaseLocation() const;

    // The folder, ending in a separator, as MainForm takes it.
    QString path() const;
    QString databasePath() const;
    QString filePath(const QString& name) const;

    // Runs a statement on the test's own connection (opened and closed around each call).
    void exec(const QString& sql, const QVariantList& params = {});
    // The rows of a query, each row's columns joined with '|'; NULL shows as "<null>".
    QStringList rows(const QString& sql, const QVariantList& params = {}) const;
    QString value(const QString& sql, const QVariantList& params = {}) const;

    // Inserts a purchase; date as 'YYYY-MM-DD' (empty for none). Returns its ID.
    qint64 addPurchase(const QString& date, const QVariant& item, const QVariant& brand = {},
        const QVariant& quantity = {}, const QVariant& price = {}, const QVariant& total = {},
        bool perPound = false);
    qint64 addCoupon(const QVariant& item, const QVariant& manufacturer, const QVariant& store,
        const QVariant& value, const QVariant& expires, bool twoForOne = false);

    // Purchase and Coupon become plain tables without their ID column, rows kept: a file of the
    // three tables that the program does not open.
    void dropIdKeys();
    // Makes the engine refuse every event ("INSERT", "DELETE") on table with message, as a
    // damaged or locked database would: a trigger, in the dialect of either engine.
    void refuse(const QString& event, const QString& table, const QString& message);

    // On a server: drops the database and makes an empty one of the same name, as a person with the
    // server's tools could while the program runs; the connections to the database are cut. With
    // household, the new one holds the tables with another household's identity and one purchase
    // (Eggs on 1997-01-01).
    void replaceServerDatabase(bool household);

    // A digest of every table's rows, to show that nothing else changed.
    QString digest() const;

    // The names of the files in the folder, sorted, with their sizes and modification times.
    QStringList listing() const;

private:
    template <typename Fn> void withConnection(Fn&& fn) const;
    QString returning() const;
    qint64 insertedId(class QSqlQuery& query) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_server;
};
