#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the case tables of the tests.

Run from anywhere after the tables change: python3 fuzz/make_seeds.py. It rewrites the files
named seed-* in fuzz/corpus/<target>/ and leaves the regression inputs (regress-*) alone.
The texts are coded as the targets read them (see fuzz/FuzzInput.h): a character below 80
(hex) is its byte, any other UTF-16 unit is 80 and the unit's two bytes, high byte first.
"""
import hashlib
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
KINDS = ["vkBoolean", "vkInt8", "vkInt16", "vkInt32", "vkInt64", "vkFloat32", "vkFloat48", "vkFloat64",
         "vkFloat80", "vkRounded64", "vkScaled64", "vkChar16", "vkAnsiRef", "vkWideRef", "vkShortText"]
REAL_KINDS = set(KINDS[5:11])
LITERAL = r'u"((?:[^"\\]|\\.)*)"'


def utf16_units(character):
    data = character.encode("utf-16-be")
    return [int.from_bytes(data[k:k + 2], "big") for k in range(0, len(data), 2)]


def unescape(body):
    """The UTF-16 units of a C++ u"" literal's body."""
    units, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            units.extend(utf16_units(c))
            i += 1
            continue
        e = body[i + 1]
        if e == "u":
            units.append(int(body[i + 2:i + 6], 16))
            i += 6
        elif e == "U":
            units.extend(utf16_units(chr(int(body[i + 2:i + 10], 16))))
            i += 10
        elif e == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
            units.append(int(m.group(0), 16))
            i += 2 + len(m.group(0))
        else:
            units.append({"t": 9, "n": 10, "r": 13, "0": 0, "\\": 92, '"': 34, "'": 39}[e])
            i += 2
    return units


def fuzz_text(units):
    out = bytearray()
    for u in units:
        out += bytes([u]) if u < 0x80 else bytes([0x80, u >> 8, u & 0xFF])
    return bytes(out)


def test_sources():
    return sorted([*(ROOT / "tests").rglob("*.cpp"), *(ROOT / "tests").rglob("*.h")])


def kind_cases():
    """(kind, units) for every {vkKind, u"text" ...} case of the tests."""
    cases = []
    for path in test_sources():
        for kind, body in re.findall(r"\{(vk\w+),\s*" + LITERAL, path.read_text(encoding="utf-8")):
            if kind in KINDS:
                cases.append((kind, unescape(body)))
    return cases


def write(target, seeds):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for seed in set(seeds):
        (folder / ("seed-" + hashlib.sha1(seed).hexdigest()[:16])).write_bytes(seed)
    print(f"{target}: {len(set(seeds))} seeds")


def main():
    cases = kind_cases()
    whole = [unescape(b) for b in re.findall(r"\{" + LITERAL, (ROOT / "tests/core/WholeNumberTest.cpp").read_text())]
    whole += [units for kind, units in cases if kind in KINDS[1:5]]
    write("fuzz_whole_number", [fuzz_text(u) for u in whole])

    # Kind, code page 1250, the comma; strings also in code page 932 (double-byte).
    encode = [bytes([KINDS.index(k), 0, ord(",")]) + fuzz_text(u) for k, u in cases]
    strings = [fuzz_text([ord(c) for c in t]) for t in ["Ahoj", "", "a" * 300, "a" * 255]]
    strings += [fuzz_text([0x10D, 0x61, 0x75]), fuzz_text([0x20AC]), fuzz_text([0x65E5] * 200), fuzz_text([0xD800, 0x41])]
    for kind in ["vkAnsiRef", "vkWideRef", "vkShortText"]:
        for page in (0, 4):
            encode += [bytes([KINDS.index(kind), page, ord(",")]) + s for s in strings]
    write("fuzz_encode_value", encode)

    real = [bytes([ord(",")]) + fuzz_text(u) for k, u in cases if k in REAL_KINDS]
    real += [b"." + t for t in [b"1.5", b"-0", b".", b"1e-4951", b"123.4567"]]
    real.append(b"," + b"9" * 4940 + b"E-4990")
    write("fuzz_real_number", real)

    batch_lines = [b"2\t1", b"3\t300", b"7\t-1", b"4\t65536\r", b"6\t$80000000", b"0\ttrue", b"0\ttrue ",
                   b"19\t\xc4\x8dau", b"19\t\t", b"6\t2147483648", b"1\tanything", b"-1\t", b"no tab here",
                   b"x\t1", b"2\t\xff", b"2\t  42", b"13\t1,5", b"20\tAhoj", b"21\t\xc4\x8dau", b"22\t\xe2\x82\xac",
                   b"007\t1", b"-0\t1", b"2147483648\t1"]
    write("fuzz_batch_line", batch_lines + [b"\n".join(batch_lines), b"\r\n".join(batch_lines) + b"\n"])

    czech = "P\u0159\u00edklad: \u010dau, \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148\r\nDruh\u00fd \u0159\u00e1dek\n"
    files = [
        b"\xef\xbb\xbf" + czech.encode("utf-8"),
        b"\xef\xbb\xbf" + b"ok\xc3(bad utf-8\r\n",
        b"\xef\xbb\xbf" + b"before\x00after\n",
        b"\xff\xfe" + czech.encode("utf-16-le"),
        b"\xff\xfe" + czech.encode("utf-16-le") + b"\x41",
        b"\xfe\xff" + czech.encode("utf-16-be"),
        b"\xfe\xff" + "a\u0000b".encode("utf-16-be"),
        czech.encode("cp1250"),
        b"one\rtwo\n\rthree\r\n\r\nfour",
        b"no break at the end",
        b"",
        b"\n",
        b"\x00hidden",
    ]
    text_file = [bytes([0]) + f for f in files]
    text_file += [bytes([4]) + "\u65e5\u672c\u8a9e\r\n".encode("cp932"), bytes([4]) + b"\x81\x00tail"]
    write("fuzz_text_file", text_file)
    write("fuzz_text_kinds", files + strings)

    # The analysis: a layout (Float32, Float48, Float64, Float80) and a bit pattern, taken from the
    # hex expectations of the real-number tests plus the patterns at the ends of each layout.
    sizes = {"vkFloat32": 4, "vkFloat48": 6, "vkFloat64": 8, "vkFloat80": 10}
    layouts = list(sizes)
    analysis = []
    for path in test_sources():
        for kind, _, hex_bytes in re.findall(r"\{(vkFloat(?:32|48|64|80)),\s*" + LITERAL + r',\s*"([0-9A-F ]+)"',
                                             path.read_text(encoding="utf-8")):
            pattern = bytes.fromhex(hex_bytes)
            if len(pattern) == sizes[kind]:
                analysis.append(bytes([layouts.index(kind)]) + pattern)
    for index, kind in enumerate(layouts):
        size = sizes[kind]
        for pattern in (bytes(size), b"\xff" * size, b"\x01" + bytes(size - 1), bytes(size - 1) + b"\x80"):
            analysis.append(bytes([index]) + pattern)
    write("fuzz_analysis", analysis)

    # The decoding: a kind (with 80 added, the other type of its width), code page 1250, then the
    # bytes of every {vkKind, "HEX"} case of the tests.
    decode = []
    for path in test_sources():
        for kind, hex_bytes in re.findall(r"\{(vk\w+),\s*\"([0-9A-F]{2}(?: [0-9A-F]{2})*)\"", path.read_text(encoding="utf-8")):
            if kind in KINDS:
                for pick in (0, 0x80):
                    decode.append(bytes([KINDS.index(kind) | pick, 0]) + bytes.fromhex(hex_bytes))
    write("fuzz_decode", decode)

    # The declarations: every one the record tests lay out, refuse or compile.
    declarations = []
    for path in sorted((ROOT / "tests" / "records").glob("*.cpp")):
        for body in re.findall(r'(?:u|\s)"((?:record|packed|struct|\{\$)(?:[^"\\]|\\.)*)"', path.read_text(encoding="utf-8")):
            declarations.append(fuzz_text(unescape(body)))
    write("fuzz_record_declaration", declarations)


if __name__ == "__main__":
    main()
