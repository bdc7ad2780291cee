"""The shop's products and their limits."""

from equipment import items
from sources import Row, numbered, seeds

RESETS = {"Daily": "Daily,Weekly,Monthly", "Weekly": "Weekly,Monthly", "Monthly": "Monthly"}
SAVED_TABLES = {"Equipment": "InventoryData", "Gacha": "InventoryData", "Pet": "PetData", "Costume": "CostumeData"}
NUMERALS = ("I", "II", "III", "IV", "V", "VI")


def contents_of(product):
    """Yields (category, type, value) for each entry of a product's contents."""
    for entry in product["Contents"].split(","):
        *kind, value = entry.split(":")
        if kind == ["Set"]:
            yield from (("Equipment", "Equipment", item.drop_id()) for item in items() if item.set_id == int(value))
        elif len(kind) == 2:
            yield kind[0], kind[1], int(value)
        else:
            yield kind[0] if kind[0] in SAVED_TABLES else "Coin", kind[0], int(value)


def product_name(strings, product):
    """Returns the key of a product's name, which gets a numeral when it is one of a series."""
    if not product["Tier"]:
        return product["Name"]
    return strings.compose(f"{product['Name']}_{product['Tier']}", "Product_Tier", name=strings[product["Name"]],
                           tier=NUMERALS[product["Tier"] - 1])


def shop_rows(strings, product):
    """Yields a product's rows of the Shop chart. Only the first carries the price and the daily gems."""
    contents = list(contents_of(product))
    popup = "Package" if len(contents) > 1 else "Normal"
    for place, (category, kind, value) in enumerate(contents):
        daily_gems = product["Daily_Gems"] if place == 0 else 0
        yield Row(product.origin, {
            "Product_Category": category,
            "Product_Type": kind,
            "Product_Value": value,
            "Product_Bonus": 0,
            "Daily_Product_Type": "Gem" if daily_gems else "None",
            "Daily_Product_Value": daily_gems,
            "Price_Type": product["Price_Type"],
            "Price_Value": product["Price"] if place == 0 else 0,
            "Product_Name": product_name(strings, product),
            "Product_Desc": f"Product_Desc_{product['Desc']}",
            "Product_Popup_Type": popup,
            "Res_Name": f"{popup}DetailPopup" if product["Price_Type"] == "Cash" else "None",
            "StorePurchaseCode": product["Code"],
            "Event_Key": product["Event"],
            "Display": product["Display"],
        })


def one_time_row(product):
    """Returns a row of the OnetimeProduct chart, which names the tables to save after the purchase."""
    tables = {SAVED_TABLES[category] for category, _, _ in contents_of(product) if category in SAVED_TABLES}
    return Row(product.origin, {"Contents_Name": product["Code"], "Ontime_Product_Type": sorted(tables) or "CoinData"})


def limit_row(product):
    """Returns a row of the PurchaseLimit chart."""
    return Row(product.origin, {
        "Contents_Name": product["Code"],
        "Purchase_Limit_Type": product["Limit"],
        "Purchase_Limit_Count": product["Limit_Count"],
        "Purchase_Reset_Day": RESETS[product["Limit"]],
        "Purchase_Reset_Time": "None",
    })


def charts(strings):
    """Returns the shop's three charts."""
    products = seeds("products")
    return {
        "Shop": numbered("ShopTable_ID", (row for product in products for row in shop_rows(strings, product))),
        "OnetimeProduct": [one_time_row(product) for product in products if product["Limit"] == "Once"],
        "PurchaseLimit": [limit_row(product) for product in products if product["Limit"] in RESETS],
    }
