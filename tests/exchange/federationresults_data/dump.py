#!/usr/bin/python3
"""Prints every filled cell of a workbook as "Sheet!A1<TAB>text", read with openpyxl.

The federation workbook tests compare this with the same dump made by our reader.
"""
import datetime
import sys

import openpyxl


def text(value):
    if isinstance(value, datetime.datetime):
        if value.time() == datetime.time(0, 0):
            return value.strftime("%Y-%m-%d")
        return value.strftime("%Y-%m-%d %H:%M:%S")
    if isinstance(value, datetime.time):
        return value.strftime("%H:%M:%S")
    if isinstance(value, float):
        return str(int(value)) if value.is_integer() else "%.15g" % value
    return str(value)


book = openpyxl.load_workbook(sys.argv[1])
for sheet in book.worksheets:
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None and cell.value != "":
                sys.stdout.write("%s!%s\t%s\n" % (sheet.title, cell.coordinate, text(cell.value)))
