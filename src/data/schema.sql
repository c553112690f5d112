-- Provendo2.mdb: the purchase history, the coupon file and the help texts.
-- Dates are ISO texts ('YYYY-MM-DD'), so text order is date order. Money is REAL, rounded only for display.
CREATE TABLE Purchase (
  ID            INTEGER PRIMARY KEY,
  Purchase_Date DATE,
  Item          TEXT COLLATE NOCASE,
  Brand         TEXT COLLATE NOCASE,
  Quantity      REAL,
  Price         CURRENCY,
  TotalPrice    CURRENCY,
  PricePer      BOOLEAN NOT NULL DEFAULT 0
);
-- Within one item the rows follow their ID, so a record source over an item reads its keys in order.
CREATE INDEX PurchaseByItem ON Purchase(Item);
-- The items and the total of a date, the totals per date, and the sum of all totals, from the index alone.
CREATE INDEX PurchaseByDate ON Purchase(Purchase_Date, Item, TotalPrice);
-- The shopping page's lookups: brands of an item, and the latest purchase of an item and brand.
CREATE INDEX PurchaseByItemBrandDate ON Purchase(Item, Brand, Purchase_Date);
CREATE TABLE Coupon (
  ID            INTEGER PRIMARY KEY,
  Item          TEXT COLLATE NOCASE,
  Manufacturer  TEXT COLLATE NOCASE,
  Store         TEXT COLLATE NOCASE,
  Value         CURRENCY,
  Expires       DATE,
  TwoForOne     BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX CouponByStoreItem ON Coupon(Store, Item);
-- The coupon check of an item and maker, and the deletion of expired coupons.
CREATE INDEX CouponByItemMaker ON Coupon(Item, Manufacturer);
CREATE INDEX CouponByExpiry ON Coupon(Expires);
CREATE TABLE Instruct (Tabnum INTEGER PRIMARY KEY, Help TEXT);
