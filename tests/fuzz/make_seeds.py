#!/usr/bin/python3
"""Makes the seed corpora of the fuzz targets (corpus/<target>/), small files of each format
written by independent tools: python3-dbf for DBF files, zipfile for workbooks, plain text
for the rest. Run again only to change the seeds; the files are kept in the repository."""
import io
import json
import os
import shutil
import struct
import sys
import tempfile
import zipfile

import dbf

HERE = os.path.dirname(os.path.abspath(__file__))


def target(name):
    path = os.path.join(HERE, 'corpus', name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def put(folder, name, data):
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode('utf-8'))


def dbf_bytes(spec, rows, codepage='cp949', memo_ext=None, tmp=None):
    path = os.path.join(tmp, 'seed.dbf')
    for ext in ('.dbf', '.fpt', '.dbt'):
        p = os.path.join(tmp, 'seed' + ext)
        if os.path.exists(p):
            os.remove(p)
    kwargs = {'codepage': codepage}
    if memo_ext == 'fpt':
        kwargs['dbf_type'] = 'vfp'
    t = dbf.Table(path, spec, **kwargs)
    t.open(dbf.READ_WRITE)
    for r in rows:
        t.append(r)
    t.close()
    table = open(path, 'rb').read()
    memo = b''
    for ext in ('.fpt', '.dbt'):
        p = os.path.join(tmp, 'seed' + ext)
        if os.path.exists(p):
            memo = open(p, 'rb').read()
    return table, memo


def with_memo(table, memo):
    """The dbf target's input: the table's length, the table, the memo file."""
    return struct.pack('<I', len(table)) + table + memo


def dbf_seeds(tmp):
    out = target('dbf')
    t, m = dbf_bytes('NAME C(10); QTY N(8,2); DAY D; OK L', [('가나', 12.5, dbf.Date(2024, 3, 15), True),
                                                             ('ABC', -3, None, False)], tmp=tmp)
    put(out, 'plain.bin', with_memo(t, m))
    t, m = dbf_bytes('NAME C(10); NOTE M', [('가나', '첫째 메모'), ('다라', '둘째 메모 ' * 40)], tmp=tmp)
    put(out, 'memo_dbt.bin', with_memo(t, m))
    t, m = dbf_bytes('NAME C(10); NOTE M; N I; V B', [('가나', '메모', 7, 1.5)], memo_ext='fpt', tmp=tmp)
    put(out, 'memo_fpt.bin', with_memo(t, m))
    # A file cut in the middle of its second record, and one whose header counts no record.
    t, m = dbf_bytes('NAME C(10); QTY N(8,2)', [('A', 1), ('B', 2), ('C', 3)], tmp=tmp)
    put(out, 'cut.bin', with_memo(t[:len(t) - 25], b''))
    put(out, 'miscounted.bin', with_memo(t[:4] + b'\0\0\0\0' + t[8:], b''))


def day_file_seeds(tmp):
    out = target('day_file')
    spec = ('DATE C(6); SAHO C(40); HYUN C(40); MSX C(1); SNO C(6); TYPE C(20); TIME C(8); CNO C(12); '
            'M3 N(6,2); SMS1 N(5,2); SMS2 N(5,2); SMG1 N(5,2); SMG2 N(5,2); SMG3 N(5,2); '
            'G1 N(8,1); G2 N(8,1); G3 N(8,1); S1 N(8,1); S2 N(8,1); C1 N(8,1); C2 N(8,1); C3 N(8,1); '
            'W1 N(8,1); W2 N(8,1); AD1 N(8,2); AD2 N(8,2); SCODE C(4); HCODE C(4)')
    rows = [('240315', '가나건설', '서울현장', '9', '2', '25-24-150', '09:40', '12가3456', 6.0, 4.0, 3.0, 1.0,
             0.5, 0.2, 1200.0, 400.0, 0, 800.0, 0, 320.0, 0, 0, 175.0, 0, 3.2, 0, '0001', '01'),
            ('240315', '가나건설', '서울현장', '9', '12345', '25-24-150', '10:05', '34나7890', 5.0, 4.5, 3.0,
             1.2, 0.5, 0.2, 1210.0, 400.0, 0, 800.0, 0, 320.0, 0, 0, 175.0, 0, 3.2, 0, '0001', '01')]
    t, _ = dbf_bytes(spec, rows, tmp=tmp)
    put(out, 'two_batches.dbf', t)
    put(out, 'cut.dbf', t[:len(t) - 100])
    t, _ = dbf_bytes('DATE C(8); TIME C(8); CNO C(12); M3 N(6,2)', [('20240315', '08:00', '1', 3.0)], tmp=tmp)
    put(out, 'few_fields.dbf', t)


def xlsx_seeds():
    out = target('xlsx')
    parts = {
        '[Content_Types].xml': '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>',
        'xl/workbook.xml': '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="현장배합" sheetId="1" r:id="rId1"/></sheets></workbook>',
        'xl/_rels/workbook.xml.rels': '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
        'xl/worksheets/sheet1.xml': '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>배합</t></is></c><c r="B1"><v>12.5</v></c></row><row r="2"><c r="A2" t="s"><v>0</v></c></row></sheetData></worksheet>',
        'xl/sharedStrings.xml': '<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1"><si><t>시멘트</t></si></sst>',
    }
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, text in parts.items():
            z.writestr(name, text)
    put(out, 'one_sheet.xlsx', buf.getvalue())
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, 'w', zipfile.ZIP_STORED) as z:
        for name, text in parts.items():
            z.writestr(name, text)
    put(out, 'stored.xlsx', buf.getvalue())
    # The whole file (mode 0), and each part alone inside a sound file (modes 1 to 3).
    for f in ('one_sheet.xlsx', 'stored.xlsx'):
        data = open(os.path.join(out, f), 'rb').read()
        os.remove(os.path.join(out, f))
        put(out, f, b'\x00' + data)
    put(out, 'sheet_part.xml', b'\x01' + parts['xl/worksheets/sheet1.xml'].encode('utf-8'))
    put(out, 'strings_part.xml', b'\x02' + parts['xl/sharedStrings.xml'].encode('utf-8'))
    put(out, 'workbook_part.xml', b'\x03' + parts['xl/workbook.xml'].encode('utf-8'))


def layout_seeds():
    out = target('layout')
    put(out, 'form.layout', '''# a small form
env expr="DEVICE=\\nORIENTATION=0\\nPAPERSIZE=9"
band objcode=1 vpos=0 hpos=0 width=82677 height=29000  # page header
band objcode=4 vpos=0 hpos=0 width=82677 height=3200
band objcode=7 vpos=0 hpos=0 width=82677 height=12000
field vpos=2200 hpos=6000 width=40000 height=1800 expr="TFORM7" size=9 align=left
text vpos=5400 hpos=6000 width=44000 height=4200 expr="레미콘 트럭 성능검사" size=18 style=b align=center
line vpos=10000 hpos=9000 width=38000 height=0 pen=0.6
approval vpos=3600 hpos=52000 width=24000 height=8600 size=10 pen=1
box vpos=16000 hpos=6000 width=9000 height=2600 pen=0.5 fill="#ececec"
field vpos=16000 hpos=50600 width=25000 height=2600 expr="DTOC(TDATE)" size=9.5 align=left
field objcode=4 vpos=0 hpos=6000 width=9000 height=3200 expr="STR(XBAR.SL1,5,1)" align=right
field vpos=30000 hpos=6000 width=9000 height=3200 expr="ALLTRIM(M.GOOD)" align=right
''')
    put(out, 'expr_array.txt', 'B[3]')
    put(out, 'expr_str.txt', "STR(A(2,3), 8, 2)")
    put(out, 'expr_nested.txt', "TRIM(LTRIM(RTRIM('  가나  ')))")


def ini_seeds():
    out = target('ini')
    put(out, 'sample_app.ini', '[Main]\r\nLastVersionCheck=2024.03.01\r\nVersionUpdateUrl="http://127.0.0.1/v.txt"\r\nVersion=1.40\r\n')
    put(out, 'phonebook.ini', '; ports\n[ports]\nCOM1=/dev/ttyUSB0\n[main]\nversion = 2\n')
    put(out, 'empty.ini', '')


def batch_text_seeds():
    out = target('batch_text')
    line = '240315' + '08:15   ' + '가나건설'.encode('cp949').decode('latin-1').ljust(20) + '0002' + '12가3456'.encode('cp949').decode('latin-1').ljust(12) + '    6.00' + '  1200.0' + '   400.0'
    put(out, 'two_lines.dat', (line + '\r\n' + line.replace('08:15', '09:40') + '\r\n').encode('latin-1'))
    put(out, 'slashes.dat', b'123456//240315 08:15\r\nlast line without end')
    put(out, 'long.dat', b'x' * 300 + b'\n')


def modem_seeds():
    out = target('modem')
    put(out, 'ok.txt', b'AT&C1X3L2E0\r\r\nOK\r\n')
    put(out, 'busy.txt', b'ATDT0123456789\r\r\nBUSY\r\n')
    put(out, 'split.txt', b'\r\nNO CAR')
    put(out, 'carrier.txt', b'\r\nOK\r\n\r\nNO CARRIER\r\n\r\nNO ANSWER\r\nERROR\r\n')


def paths_seeds():
    out = target('paths')
    for name, text in [('drive.txt', 'C:\\KVCHUL\\NCHUL\\super1\\PDATA\\DS240315.DBF'),
                       ('relative.txt', '..\\bmpico\\pic1.jpg'), ('table.txt', 'TDBF\\SEO'),
                       ('plain.txt', 'GRADE25'), ('unc.txt', '\\\\server\\share\\x'),
                       ('up.txt', '..\\..\\..\\etc\\passwd')]:
        put(out, name, text)


def saved_arrays_seeds():
    """The first byte picks the array (its place in the list of eleven), the rest is its file."""
    out = target('saved_arrays')
    names = ['XX', 'YY', 'ARP', 'SLP', 'WKP', 'WCB', 'SAB', 'BSL', 'BAI', 'BWR', 'WWB']

    def file(name, rows, columns, elements):
        return json.dumps({'array': name, 'rows': rows, 'columns': columns, 'elements': elements},
                          ensure_ascii=False, separators=(',', ':')).encode('utf-8')

    def seed(fname, name, data):
        put(out, fname, bytes([names.index(name)]) + data)

    yy = [[24.5, 30.1, None, None, None, None, None, None], [None] * 8, [0.45, 0.5, 0.55, None, None, None, None, None]]
    seed('yy_typed.json', 'YY', file('YY', 3, 8, yy))
    seed('wkp_texts.json', 'WKP', file('WKP', 3, 8, [['양호', '보통', None, None, None, None, None, None], [None] * 8, [None] * 8]))
    bsl = [[180, '12', '4.5', '양호', 0.5, 1.2, None, None, None] for _ in range(4)]
    seed('bsl_mixed.json', 'BSL', file('BSL', 4, 9, bsl))
    seed('wwb_column.json', 'WWB', file('WWB', 3, 1, [[171], [None], [165.5]]))
    # Damaged: cut short, a text where a number belongs, other dimensions, another array.
    seed('yy_cut.json', 'YY', file('YY', 3, 8, yy)[:40])
    seed('yy_text_number.json', 'YY', file('YY', 3, 8, [['2,4'] + [None] * 7, [True] + [None] * 7, [None] * 8]))
    seed('wcb_dimensions.json', 'WCB', file('WCB', 2, 4, [[1, 2, 3, 4], [5, 6, 7, 8]]))
    seed('sab_other.json', 'SAB', file('XX', 3, 4, [[None] * 4] * 3))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        dbf_seeds(tmp)
        day_file_seeds(tmp)
    xlsx_seeds()
    layout_seeds()
    ini_seeds()
    batch_text_seeds()
    modem_seeds()
    paths_seeds()
    saved_arrays_seeds()
    return 0


if __name__ == '__main__':
    sys.exit(main())
