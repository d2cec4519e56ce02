#!/usr/bin/env python3
"""Runs bajty-cli --steps on a table of values of every family and recomputes every number the
procedure prints with Python's exact fractions: each division by two and each doubling, the
repeating pattern, the normalised form, the exponent and its bias, the bits kept and those that
decide the rounding, the rounding itself (done here independently, to nearest with the type's
rule for halves), the fields, the bytes from the top and in memory, and that the bytes the
procedure names as stored are those --batch stores. Usage: check_steps.py BAJTY_CLI"""
import re
import subprocess
import sys
from fractions import Fraction

CLI = sys.argv[1]
FAULTS = []

# Binary reals: (position, precision with the integer bit, bias, lowest exponent of a normal
# number, denormals, halves away from zero).
REAL = {11: (53, 1023, True, False), 12: (40, 129, False, True), 13: (24, 127, True, False),
        14: (53, 1023, True, False), 15: (64, 16383, True, False)}
WHOLE_WIDTH = {2: 32, 3: 8, 4: 16, 5: 32, 6: 64, 7: 8, 8: 16, 9: 32}

CASES = [
    (3, '-5'), (3, '300'), (7, '300'), (7, '-1'), (4, '40000'), (8, '-2'), (2, '-2147483648'), (6, '-7'),
    (9, '$FFFFFFFF'), (3, '-$1'), (2, '0'), (5, '123456789'),
    (13, '5,75'), (13, '0,1'), (13, '-0,1'), (13, '16777217'), (13, '16777215,9'), (14, '9007199254740991,75'), (13, '16777219'), (13, '1E-40'), (13, '1E-50'),
    (13, '3,4E38'), (13, '-0'), (13, '1,00000005960464477539062500001'), (14, '0,1'), (14, '3,3'),
    (11, '1E300'), (14, '4,9E-324'), (15, '0,1'), (15, '1E4000'), (15, '0,12345678901234567890123'),
    (12, '0,1'), (12, '1,5'), (12, '-2,75'), (12, '1E-40'), (12, '1,00000000000090949470177292823791503906250'),
    (16, '-2,5'), (16, '3,5'), (16, '1E18'), (17, '0,1'), (17, '0,00005'), (17, '-922337203685477,5807'),
    (0, 'true'), (0, 'ano'), (19, 'č'), (20, 'Ahoj'), (20, 'Žluťoučký kůň'), (20, ''), (21, 'čau'),
    (21, '😀'), (22, 'ñæ'), (22, 'x' * 300),
]


def fault(case, text):
    FAULTS.append(f'{case}: {text}')


def decimal(text):
    """A Czech decimal as the program writes it: comma, optional E exponent, optional minus."""
    mantissa, _, exponent = text.replace(',', '.').partition('E')
    value = Fraction(mantissa)
    return value * Fraction(10) ** int(exponent) if exponent else value


def run(*arguments):
    result = subprocess.run([CLI, '--separator', ',', '--codepage', '1250', *arguments], capture_output=True,
                            text=True)
    return result.returncode, result.stdout


def stored_bytes(position, text):
    """The bytes --batch stores (of Char only byte 0, as the window shows)."""
    result = subprocess.run([CLI, '--separator', ',', '--codepage', '1250', '--batch'], input=f'{position}\t{text}\n',
                            capture_output=True, text=True)
    return [int(b, 16) for b in result.stdout.split()]


def hex_list(text):
    return [int(b[1:], 16) for b in re.findall(r'\$[0-9A-F]+', text)]


def check_divisions(case, lines):
    chain = None
    for i, line in enumerate(lines):
        m = re.fullmatch(r'\s+(\d+) : 2 = (\d+), zbytek ([01])', line)
        if m:
            n, q, r = map(int, m.groups())
            if (q, r) != divmod(n, 2):
                fault(case, f'division wrong: {line.strip()}')
            if chain is not None and n != chain:
                fault(case, f'division chain broken at {line.strip()}')
            chain = q
            continue
        if '… (dalších' in line:
            chain = None
        m = re.search(r'Zbytky čtené odspodu nahoru: ([01]+) \(dvojkově\)', line)
        if m:
            first = next(int(re.search(r'(\d+) : 2', l).group(1)) for l in lines if ' : 2 = ' in l)
            if int(m.group(1), 2) != first:
                fault(case, f'remainders are not {first}: {line.strip()}')


def check_sixteens(case, lines):
    """The division by sixteen: each line, the chain, and the digits read from the bottom."""
    divided = [re.fullmatch(r'\s+(\d+) : 16 = (\d+), zbytek (\d+)(?: = ([A-F]))?', l) for l in lines]
    divided = [m for m in divided if m]
    for m in divided:
        n, q, r = int(m.group(1)), int(m.group(2)), int(m.group(3))
        if (q, r) != divmod(n, 16) or (r >= 10) != bool(m.group(4)) or (m.group(4) and int(m.group(4), 16) != r):
            fault(case, f'division by 16 wrong: {m.group(0).strip()}')
    for first, second in zip(divided, divided[1:]):
        if int(second.group(1)) != int(first.group(2)):
            fault(case, 'division by 16 chain broken')
    digits = re.search(r'Zbytky čtené odspodu nahoru: \$([0-9A-F]+), po čtveřicích', '\n'.join(lines))
    if divided and (not digits or int(digits.group(1), 16) != int(divided[0].group(1))):
        fault(case, 'hexadecimal digits are not the number')


def check_doublings(case, lines):
    for line in lines:
        m = re.fullmatch(r'\s+(\S+) × 2 = (\S+) → bit ([01])(?:, dál ([^;]+))?(?:;.*)?', line)
        if not m:
            continue
        x, y = decimal(m.group(1)), decimal(m.group(2))
        bit = int(m.group(3))
        if y != 2 * x or bit != (1 if y >= 1 else 0):
            fault(case, f'doubling wrong: {line.strip()}')
        if m.group(4) and decimal(m.group(4)) != y - bit:
            fault(case, f'what is left is wrong: {line.strip()}')


def fraction_bits(fraction, count):
    bits = ''
    for _ in range(count):
        fraction *= 2
        bits += '1' if fraction >= 1 else '0'
        fraction -= int(fraction)
    return bits


def floor_log2(x):
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    return e


def check_real(case, position, text, out):
    precision, bias, denormals, away = REAL[position]
    typed = decimal(text)
    x = abs(typed)
    lines = out.splitlines()
    check_divisions(case, lines)
    check_doublings(case, lines)
    if x == 0:
        return
    frac = x - int(x)
    m = re.search(r'Desetinná část dvojkově: 0,([01]*)\(([01]+)\) \(dvojkově\)', out)
    if m:
        before, group = m.groups()
        if fraction_bits(frac, len(before) + 2 * len(group)) != before + group + group:
            fault(case, 'the repeating pattern is not the fraction\'s')
    e = floor_log2(x)
    m = re.search(r'Normalizace[^:]*: 1,([01]+)(…)? × 2\^(-?\d+)', out)
    if not m or int(m.group(3)) != e or fraction_bits(x / Fraction(2) ** e - 1, len(m.group(1))) != m.group(1):
        fault(case, 'normalised form wrong')
    m = re.search(r'posun \(bias\): (-?\d+) \+ (\d+) = (-?\d+)(?: = ([01]+))?', out)
    if m:
        a, b, c = int(m.group(1)), int(m.group(2)), int(m.group(3))
        if a != e or b != bias or c != a + b or (m.group(4) and int(m.group(4), 2) != c):
            fault(case, f'exponent wrong: {m.group(0)}')
    # The rounding, independently: the last place, the bits kept, the decision.
    quantum = e - (precision - 1)
    if denormals:
        quantum = max(quantum, 2 - bias - precision)
    scaled = x / Fraction(2) ** quantum
    kept = int(scaled)
    rest = scaled - kept
    up = rest > Fraction(1, 2) or (rest == Fraction(1, 2) and (away or kept % 2 == 1))
    m = re.search(r'\n\s+([01]),([01]+) \| ([01]+)(…)?\n', out)
    if not m or int(m.group(1) + m.group(2), 2) != kept or len(m.group(2)) != precision - 1:
        fault(case, 'bits kept before the rounding wrong')
    elif fraction_bits(rest, len(m.group(3))) != m.group(3):
        fault(case, 'bits past the mantissa wrong')
    significand = kept + (1 if up else 0)
    if significand == 2 ** precision:
        significand //= 2
        quantum += 1
    stored_exponent = quantum + precision - 1 + bias if significand >= 2 ** (precision - 1) else 0
    m = re.search(r'Mantisa \((\d+) bit\w*\): ([01]+)', out)
    zero = significand == 0 or (not denormals and stored_exponent <= 0)
    if zero:
        if 'uloží nula' not in out and m:
            fault(case, 'a value below the smallest one is not zero')
        return
    if not m or int(m.group(2), 2) != significand % 2 ** (precision - 1):
        fault(case, f'rounded mantissa wrong (expected {significand % 2 ** (precision - 1):b})')
    m = re.search(r'Pole \(([^)]*)\): ([01 |]+)', out)
    fields = dict(zip(m.group(1).split(' | '), m.group(2).split(' | ')))
    if int(fields['exponent'], 2) != stored_exponent or fields['znaménko'] != ('1' if typed < 0 else '0'):
        fault(case, f'fields wrong: {m.group(2)}')
    # The fields make the bit pattern; the pattern makes the bytes.
    order = m.group(1).split(' | ')
    pattern = int(''.join(fields[name] for name in order), 2)
    size = {11: 8, 12: 6, 13: 4, 14: 8, 15: 10}[position]
    return pattern.to_bytes(size, 'little')


def check_bytes(case, out, paper, stored):
    m = re.search(r'Bity po bajtech od nejvyššího: ([01 ]+) = ([$0-9A-F ]+)\n', out)
    memory = re.search(r'nejnižší bajt na nejnižší adrese: ([$0-9A-F ]+)\n', out)
    if m:
        bits = [int(b, 2) for b in m.group(1).split()]
        if bits != hex_list(m.group(2)) or list(reversed(bits)) != hex_list(memory.group(1)):
            fault(case, 'bytes from the top and in memory disagree')
        if paper is not None and list(paper) != hex_list(memory.group(1)):
            fault(case, f'the bytes are not those of the fields: {list(paper)}')
    said = re.search(r'Program uložil (právě tyto|jiné) bajty: ([$0-9A-F ]+)', out)
    if not said:
        fault(case, 'no comparison with the stored bytes')
    elif hex_list(said.group(2))[:len(stored)] != stored[:len(hex_list(said.group(2)))]:
        fault(case, f'the bytes said to be stored are not those --batch stores ({stored})')
    elif said.group(1) == 'právě tyto' and memory and hex_list(memory.group(1))[:len(stored)] != stored:
        fault(case, 'the procedure\'s bytes are said to be stored, but are not')


def check_whole(case, position, out):
    lines = out.splitlines()
    check_divisions(case, lines)
    check_sixteens(case, lines)
    m = re.search(r'obrátíme všechny bity[^:]*: ([01 ]+)\n\s+a přičteme 1: ([01 ]+)\n', out)
    before = re.search(r'Doplníme zleva nulami na (\d+) bit\w*[^:]*: ([01 ]+)\n', out)
    if m and before:
        width = int(before.group(1))
        magnitude = int(before.group(2).replace(' ', ''), 2)
        inverted = int(m.group(1).replace(' ', ''), 2)
        if inverted != (~magnitude) & (2 ** width - 1) or int(m.group(2).replace(' ', ''), 2) != (inverted + 1) % 2 ** width:
            fault(case, 'two\'s complement wrong')


def check_whole_addition(case, out, bits):
    """The rows of an addition: the carries into each bit, the operands, the sum cut to the width."""
    rows = re.findall(r'\n\s+([ 1]+)\s+\(přenosy\)\n\s+([01 ]+)\n\s+\+ ([01 ]+)\n\s+= ([01 ]+?)(?:   \(|\n)', out)
    if not rows:
        fault(case, 'no addition written out')
        return
    carries, a, b, total = (row.replace(' ', '') for row in rows[0])
    a, b = int(a, 2), int(b, 2)
    if int(total, 2) != (a + b) % 2 ** bits:
        fault(case, 'the sum is wrong')
    expected = ''.join('1' if ((a % 2 ** i) + (b % 2 ** i)) >> i else '' for i in range(bits))
    if carries != expected:
        fault(case, f'carries {carries!r}, not {expected!r}')


def check_calculations():
    """--calc through the real program: the results, the flags, the exact rounding error."""
    table = [
        (['3', '127', '+', '1'], ['jako ShortInt -128, bajty $80', 'CF) = 0', 'OF) = 1', 'Výsledek přetekl'], 8),
        (['7', '200', '+', '100'], ['jako Byte 44, bajty $2C', 'CF) = 1', 'OF) = 0'], 8),
        (['2', '27', '-', '6'], ['jako Integer 21, bajty $15 $0 $0 $0', 'CF) = 0', 'OF) = 0'], 32),
        (['3', '127', '-', '-128'], ['jako ShortInt -1', 'OF) = 1'], 8),
        (['3', '100', '*', '100'], ['10000', 'jako ShortInt 16, bajty $10', 'CF) = 1'], None),
        (['2', '-7', '/', '2'], ['-7 div 2 = -3, zbytek -1 se zahodí'], None),
        (['3', '-7', '/', '-2'], ['(div), podíl se zaokrouhlí k nule: -7 div -2 = 3, zbytek -1 se zahodí'], None),
        (['13', '3', '*', '0,1'], ['exponenty sečteme: 1 + (-4) = -3'], None),
        (['13', '3', '/', '0,1'], ['exponenty odečteme: 1 - (-4) = 5'], None),
        (['13', '0,1', '+', '0,2'], ['≈ 0,3000000119, bajty $9A $99 $99 $3E', 'totéž jako výsledek'], None),
        (['14', '0,1', '+', '0,2'], ['≈ 0,30000000000000004, bajty $34 $33 $33 $33 $33 $33 $D3 $3F',
                                     'Chyba zaokrouhlení (výsledek - přesný výsledek uložených čísel): ≈ +2,775557562E-17',
                                     'výsledek se od toho liší'], None),
        (['12', '1', '/', '3'], ['s Real48 program počítá v 80 bitech'], None),
        (['13', '0', '*', '5'], ['součin je nula', 'bajty $0 $0 $0 $0'], None),
    ]
    for arguments, wanted, bits in table:
        case = 'calc ' + ' '.join(arguments)
        code, out = run('--calc', *arguments)
        if code != 0:
            fault(case, f'exit {code}')
        for text in wanted:
            if text not in out:
                fault(case, f'no {text!r}')
        if bits and arguments[2] in '+-':
            check_whole_addition(case, out, bits)
    # The error of 0,1 + 0,2 in Double, exactly: the stored operands' sum against the result.
    a, b = Fraction(0x3FB999999999999A & ((1 << 52) - 1) | 1 << 52, 1 << 56), Fraction(0x3FC999999999999A & ((1 << 52) - 1) | 1 << 52, 1 << 55)
    result = Fraction(0x3FD3333333333334 & ((1 << 52) - 1) | 1 << 52, 1 << 54)
    if abs(float(result - (a + b)) - 2.775557562e-17) > 1e-26:
        fault('calc 14 0,1 + 0,2', 'the expected error is not the exact one')
    for arguments, status in ((['2', '5', '/', '0'], 1), (['13', '1', '/', '0'], 1), (['13', '3E38', '*', '10'], 1),
                              (['3', 'abc', '+', '1'], 1), (['3', '1', 'x', '1'], 2), (['20', 'a', '+', 'b'], 2),
                              (['1', '1', '+', '1'], 2), (['3', '1', '+'], 2), (['4', '-32768', '/', '-1'], 1)):
        code, _ = run('--calc', *arguments)
        if code != status:
            fault('calc ' + ' '.join(arguments), f'exit {code}, not {status}')


def main():
    for position, text in CASES:
        case = f'{position} {text[:40]!r}'
        code, out = run('--steps', str(position), text)
        if code != 0:
            fault(case, f'exit {code}')
            continue
        out = out[out.index('Postup na papíře'):]
        if len(out.splitlines()) > 80:
            fault(case, f'{len(out.splitlines())} lines')
        stored = stored_bytes(position, text) if position not in (20, 21) else None
        paper = None
        if position in REAL:
            paper = check_real(case, position, text, out)
        elif position in WHOLE_WIDTH or position in (16, 17):
            check_whole(case, position, out)
        if stored is not None:
            check_bytes(case, out, paper, stored)
        elif 'Program uložil právě tyto bajty' not in out and text:
            fault(case, 'the heap string is not what the procedure built')
    # A text the type refuses gets the report and the status of the other refusals.
    code, out = run('--steps', '3', 'abc')
    if code != 1 or out:
        fault('refusal', f'exit {code}')
    # The short analysis: the fields, the value and the error rounded, the exact digits left out.
    code, out = run('--short', '13', '0,1')
    for wanted in ('Pole (znaménko | exponent | mantisa): 0 | 01111011 | 10011001100110011001101',
                   'Uložená hodnota: ≈ 0,1000000015', 'Chyba (uloženo - zadáno): ≈ +1,490116119E-9'):
        if code != 0 or wanted not in out:
            fault('--short', f'no line {wanted!r}')
    if 'přesně' in out.split('Stručný rozbor')[-1]:
        fault('--short', 'exact digits in the short analysis')
    # Options that do not go together are a bad command line, as everywhere else.
    for arguments in (['--short', '--all', '1'], ['--steps', '--decode', '13', '00'], ['--steps', '13'],
                      ['--steps', '--explain', '13', '1']):
        code, _ = run(*arguments)
        if code != 2:
            fault(' '.join(arguments), f'exit {code}, not 2')
    check_calculations()
    for fault_text in FAULTS:
        print(fault_text)
    print(f'{len(CASES)} procedures checked, {len(FAULTS)} faults')
    return 1 if FAULTS else 0


if __name__ == '__main__':
    sys.exit(main())
