"""The faults the mutation pass plants: one small change to one C++ source file at a time.

The sources are read as clang-format leaves them, which is what makes plain text patterns enough: binary
operators stand between spaces, template brackets and unary signs do not. Comments, string contents and
preprocessor lines are masked out before any pattern is looked for, so no fault lands in them.
"""

import hashlib
import re
from dataclasses import dataclass, field

# How each kind of fault changes the code, in the order the sampler takes them. The first five are few and
# always planted in full; a sample of the others stands for the rest.
ALWAYS_PLANTED = ("condition", "negation", "logic", "compare", "case")
KINDS = {
    "condition": "drops one term of an && or || chain",
    "negation": "drops a logical not",
    "logic": "swaps && and ||",
    "compare": "moves a comparison's boundary or flips == and !=",
    "case": "drops a case label, so that value takes the default",
    "swap-entries": "swaps the values of two neighbouring table rows or statements",
    "swap-values": "swaps two neighbouring values of one list",
    "swap-statements": "swaps two neighbouring statements",
    "drop-statement": "drops a statement",
    "call": "drops an Abs or a Clamp, or swaps Min and Max",
    "arithmetic": "swaps + and -, or * and /",
    "constant": "changes a number",
    "bool": "flips true and false",
}


@dataclass
class Mutant:
    path: str  # relative to the repository
    kind: str
    line: int  # 1-based, of the first edit
    function: str
    edits: list  # (start, end, replacement) offsets into the original text, not overlapping
    before: str = ""
    after: str = ""
    ident: str = ""
    tags: list = field(default_factory=list)

    def apply(self, text):
        out, last = [], 0
        for start, end, replacement in sorted(self.edits):
            out.append(text[last:start])
            out.append(replacement)
            last = end
        out.append(text[last:])
        return "".join(out)


def mask_source(text):
    """The text with comments, string and character contents and preprocessor lines blanked, same length."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            i += 1
            continue
        if line_start and c == "#":
            while i < n and text[i] != "\n":
                # A continued directive goes on past the line end.
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out[i] = " "
                    i += 2
                    continue
                out[i] = " "
                i += 1
            continue
        line_start = False
        if c == "\n":
            line_start = True
            i += 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            for j in range(i, end):
                if text[j] != "\n":
                    out[j] = " "
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                if text[j] == "\\":
                    out[j] = "_"
                    j += 1
                out[j] = "_"
                j += 1
            i = j + 1
        else:
            i += 1
    return "".join(out)


NUMBER = re.compile(r"(?<![\w.])(\d+\.\d*|\.\d+|\d+)([eE][-+]?\d+)?([fF]?)(?![\w.])")
STRING = re.compile(r'"[^"\n]*"')
COMPARE = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
COMPARE_RE = re.compile(r"(?<= )(<=|>=|==|!=|<|>)(?= )")
LOGIC_RE = re.compile(r" (&&|\|\|) ")
ARITH = {"+": "-", "-": "+", "*": "/", "/": "*", "+=": "-=", "-=": "+=", "*=": "/=", "/=": "*="}
ARITH_RE = re.compile(r"(?<= )(\+=|-=|\*=|/=|\+|-|\*|/)(?= )")
INCDEC_RE = re.compile(r"(\+\+|--)(?=[A-Za-z_])|(?<=[\w\]])(\+\+|--)")
NOT_RE = re.compile(r"!(?=[A-Za-z_(])")
# One operand of a logical chain: a plain (possibly negated) name, member or call without arguments.
TERM = r"!?[A-Za-z_][\w]*(?:(?:\.|->|::)[A-Za-z_]\w*)*(?:\(\))?"
DROP_RIGHT_RE = re.compile(r" (?:&&|\|\|) (" + TERM + r")(?=\)|;| &&| \|\||,|$)", re.M)
DROP_LEFT_RE = re.compile(r"(?<=\()(" + TERM + r") (?:&&|\|\|) ")
BOOL_RE = re.compile(r"\b(true|false)\b")
CASE_RE = re.compile(r"^[ \t]*case [^:\n]+:[ \t]*$", re.M)
# A statement that is a call, an assignment or an increment; not a declaration, a return or a control statement.
STATEMENT_RE = re.compile(
    r"^(?:\+\+|--)?[A-Za-z_]\w*(?:(?:\.|->|::)[A-Za-z_]\w*|\[[^\]]*\]|\(\))*"
    r"(?:\(| (?:=|\+=|-=|\*=|/=|\|=|&=) |\+\+;|--;)"
)
KEYWORDS = {"return", "break", "continue", "case", "default", "if", "else", "for", "while", "switch", "goto"}


def format_constant(value, literal, suffix):
    """A changed number in the form of the literal it replaces: an integer stays an integer."""
    integral = "." not in literal and "e" not in literal.lower() and not suffix
    if integral:
        return str(int(literal) + 1)
    if value == 0.0:
        changed = 1.0
    elif abs(value) < 1e-3:
        # A tolerance: the fault is having none.
        changed = 0.0
    else:
        changed = value * 1.5
    text = f"{changed:.7g}"
    if "e" not in text and "." not in text:
        text += ".0"
    return text + suffix


def matching_paren(mask, open_at):
    depth = 0
    for i in range(open_at, len(mask)):
        if mask[i] == "(":
            depth += 1
        elif mask[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def split_arguments(mask, open_at, close_at):
    """Offsets (start, end) of the top-level arguments between a pair of parentheses."""
    args, depth, start = [], 0, open_at + 1
    for i in range(open_at + 1, close_at):
        c = mask[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append((start, i))
            start = i + 1
    args.append((start, close_at))
    return [(s + len(mask[s:e]) - len(mask[s:e].lstrip()), e) for s, e in args]


class Regions:
    """Which function (or top-level table) each offset belongs to, and which lines are inside a body."""

    def __init__(self, mask):
        self.names = [""] * (len(mask) + 1)
        self.depth = [0] * (len(mask) + 1)
        stack = []  # (kind, name)
        header_start = 0
        current = "<file>"
        body_depth = 0
        for i, c in enumerate(mask):
            if c == "{":
                header = mask[header_start:i]
                if body_depth == 0:
                    if re.search(r"\bnamespace\b", header) or re.search(r"\b(struct|class|enum|union)\b", header):
                        stack.append(("scope", current))
                    else:
                        stack.append(("body", current))
                        current = function_name(header)
                        body_depth = 1
                else:
                    stack.append(("block", current))
                    body_depth += 1
                header_start = i + 1
            elif c == "}":
                if stack:
                    kind, outer = stack.pop()
                    if kind != "scope":
                        body_depth -= 1
                        if body_depth == 0:
                            current = outer
                header_start = i + 1
            elif c == ";":
                header_start = i + 1
            self.names[i] = current
            self.depth[i] = body_depth

    def function(self, offset):
        return self.names[offset]

    def in_body(self, offset):
        return self.depth[offset] > 0


def function_name(header):
    header = " ".join(header.split())
    call = re.search(r"([\w:~]+)\s*\(", header)
    table = re.search(r"([\w]+)\s*(?:\[[^\]]*\])?\s*=\s*$", header)
    if table and (not call or table.start() > call.start()):
        return table.group(1)
    if call:
        return call.group(1)
    return header.strip()[-40:] or "<file>"


def literal_tokens(mask, text, start, end):
    """The literals of a stretch of code, with the sign of a negative number: (start, end, text)."""
    tokens = []
    for m in STRING.finditer(mask, start, end):
        tokens.append((m.start(), m.end(), text[m.start() : m.end()]))
    for m in NUMBER.finditer(mask, start, end):
        s = m.start()
        if s > 0 and mask[s - 1] == "-" and (s < 2 or not re.match(r"[\w)\]]", mask[s - 2])):
            s -= 1
        tokens.append((s, m.end(), text[s : m.end()]))
    for m in BOOL_RE.finditer(mask, start, end):
        tokens.append((m.start(), m.end(), m.group(1)))
    return sorted(tokens)


def literal_type(token):
    if token.startswith('"'):
        return "string"
    if token in ("true", "false"):
        return "bool"
    return "number"


class Planter:
    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.mask = mask_source(text)
        self.regions = Regions(self.mask)
        self.line_starts = [0] + [m.end() for m in re.finditer("\n", text)]
        self.mutants = []

    def line_of(self, offset):
        lo, hi = 0, len(self.line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if self.line_starts[mid] <= offset:
                lo = mid
            else:
                hi = mid - 1
        return lo

    def add(self, kind, edits, tags=()):
        start = min(e[0] for e in edits)
        self.mutants.append(
            Mutant(
                self.path,
                kind,
                self.line_of(start) + 1,
                self.regions.function(start),
                list(edits),
                tags=list(tags),
            )
        )

    def lines(self):
        """(start, end, masked line) of every line."""
        for i, start in enumerate(self.line_starts):
            end = self.line_starts[i + 1] - 1 if i + 1 < len(self.line_starts) else len(self.text)
            yield start, end, self.mask[start:end]

    def plant_all(self):
        mask = self.mask
        for m in COMPARE_RE.finditer(mask):
            self.add("compare", [(m.start(), m.end(), COMPARE[m.group(1)])])
        for m in LOGIC_RE.finditer(mask):
            self.add("logic", [(m.start(1), m.end(1), "||" if m.group(1) == "&&" else "&&")])
        for m in DROP_RIGHT_RE.finditer(mask):
            self.add("condition", [(m.start(), m.end(), "")])
        for m in DROP_LEFT_RE.finditer(mask):
            self.add("condition", [(m.start(), m.end(), "")])
        for m in NOT_RE.finditer(mask):
            self.add("negation", [(m.start(), m.end(), "")])
        for m in ARITH_RE.finditer(mask):
            self.add("arithmetic", [(m.start(), m.end(), ARITH[m.group(1)])])
        for m in INCDEC_RE.finditer(mask):
            op = m.group(1) or m.group(2)
            s = m.start(1) if m.group(1) else m.start(2)
            self.add("arithmetic", [(s, s + 2, "--" if op == "++" else "++")])
        for m in BOOL_RE.finditer(mask):
            self.add("bool", [(m.start(), m.end(), "false" if m.group(1) == "true" else "true")])
        self.plant_constants()
        self.plant_calls()
        self.plant_cases()
        self.plant_statements()
        self.plant_entry_swaps()
        self.plant_value_swaps()
        return self.mutants

    def plant_constants(self):
        for m in NUMBER.finditer(self.mask):
            literal, exponent, suffix = m.group(1), m.group(2) or "", m.group(3)
            value = float(literal + exponent)
            replacement = format_constant(value, literal + exponent, suffix)
            self.add("constant", [(m.start(), m.end(), replacement)])

    def plant_calls(self):
        mask = self.mask
        for m in re.finditer(r"\bFMath::(Abs|Clamp|Min|Max)\(", mask):
            open_at = m.end() - 1
            close_at = matching_paren(mask, open_at)
            if close_at < 0:
                continue
            name = m.group(1)
            if name == "Abs":
                self.add("call", [(m.start(), open_at, "")])
            elif name == "Clamp":
                args = split_arguments(mask, open_at, close_at)
                if len(args) == 3:
                    value = self.text[args[0][0] : args[0][1]]
                    self.add("call", [(m.start(), close_at + 1, "(" + value + ")")])
            else:
                other = "Max" if name == "Min" else "Min"
                self.add("call", [(m.start() + len("FMath::"), open_at, other)])

    def plant_cases(self):
        for m in CASE_RE.finditer(self.mask):
            # Only a label with a body of its own: dropping one of a shared list changes nothing.
            rest = self.mask[m.end() :].lstrip()
            if rest.startswith("case ") or rest.startswith("default"):
                continue
            end = m.end() + 1 if m.end() < len(self.text) else m.end()
            self.add("case", [(m.start(), end, "")])

    def statements(self):
        """Spans (start, end, indent) of the simple statements of function bodies, whole lines each."""
        spans = []
        lines = list(self.lines())
        previous = ""
        i = 0
        while i < len(lines):
            start, end, masked = lines[i]
            stripped = masked.strip()
            if not stripped:
                i += 1
                continue
            first = re.match(r"[A-Za-z_]\w*", stripped)
            starts_statement = (
                self.regions.in_body(start + len(masked) - len(masked.lstrip()))
                and previous[-1:] in (";", "{", "}", ":")
                and STATEMENT_RE.match(stripped)
                and not (first and first.group(0) in KEYWORDS)
            )
            if starts_statement:
                j, depth, ok = i, 0, False
                while j < len(lines) and j < i + 4:
                    seg = lines[j][2]
                    depth += seg.count("(") - seg.count(")")
                    if depth == 0 and seg.rstrip().endswith(";"):
                        ok = True
                        break
                    j += 1
                if ok:
                    indent = len(masked) - len(masked.lstrip())
                    span_end = lines[j][1] + 1 if lines[j][1] < len(self.text) else lines[j][1]
                    spans.append((start, span_end, indent, i, j))
                    previous = lines[j][2].strip()
                    i = j + 1
                    continue
            previous = stripped
            i += 1
        return spans

    def plant_statements(self):
        spans = self.statements()
        for start, end, _, _, _ in spans:
            self.add("drop-statement", [(start, end, "")])
        for a, b in zip(spans, spans[1:]):
            if a[4] + 1 != b[3] or a[2] != b[2]:
                continue
            if self.regions.function(a[0]) != self.regions.function(b[0]):
                continue
            first, second = self.text[a[0] : a[1]], self.text[b[0] : b[1]]
            if first.strip() == second.strip():
                continue
            self.add("swap-statements", [(a[0], b[1], second + first)])

    def plant_entry_swaps(self):
        """Two neighbouring lines with as many literals each trade them: two table rows, two cases, two calls."""
        code = [(s, e, m) for s, e, m in self.lines() if m.strip()]
        for index, (start, end, _) in enumerate(code):
            mine = literal_tokens(self.mask, self.text, start, end)
            if not mine:
                continue
            for other_start, other_end, _ in code[index + 1 : index + 4]:
                if self.regions.function(other_start) != self.regions.function(start):
                    break
                theirs = literal_tokens(self.mask, self.text, other_start, other_end)
                if [literal_type(t[2]) for t in theirs] != [literal_type(t[2]) for t in mine]:
                    continue
                if [t[2] for t in theirs] != [t[2] for t in mine]:
                    edits = [(a[0], a[1], b[2]) for a, b in zip(mine, theirs) if a[2] != b[2]]
                    edits += [(b[0], b[1], a[2]) for a, b in zip(mine, theirs) if a[2] != b[2]]
                    self.add("swap-entries", edits)
                break

    def plant_value_swaps(self):
        """Two neighbouring values of one list trade places: two entries of a table, two coordinates."""
        mask = self.mask
        for m in re.finditer(r"[({]", mask):
            close = {"(": ")", "{": "}"}[m.group(0)]
            depth, end = 0, -1
            for i in range(m.start(), len(mask)):
                if mask[i] in "({":
                    depth += 1
                elif mask[i] in ")}":
                    depth -= 1
                    if depth == 0:
                        end = i if mask[i] == close else -1
                        break
            if end < 0:
                continue
            items = split_arguments(mask, m.start(), end)
            values = []
            for s, e in items:
                tokens = literal_tokens(mask, self.text, s, e)
                whole = self.text[s:e].strip()
                values.append(whole if len(tokens) == 1 and tokens[0][2] == whole else None)
            for k in range(len(items) - 1):
                a, b = values[k], values[k + 1]
                if a is None or b is None or a == b:
                    continue
                (sa, ea), (sb, eb) = items[k], items[k + 1]
                ea = sa + len(self.text[sa:ea].rstrip())
                eb = sb + len(self.text[sb:eb].rstrip())
                self.add("swap-values", [(sa, ea, b), (sb, eb, a)])


def describe(mutant, text):
    """Fills the before and after lines and the stable identifier of a mutant."""
    first = min(e[0] for e in mutant.edits)
    last = max(e[1] for e in mutant.edits)
    line_start = text.rfind("\n", 0, first) + 1
    line_end = text.find("\n", max(last - 1, first))
    line_end = len(text) if line_end < 0 else line_end
    before = text[line_start:line_end]
    mutated = mutant.apply(text)
    after_end = line_end + (len(mutated) - len(text))
    after = mutated[line_start:after_end]
    mutant.before = " / ".join(part.strip() for part in before.split("\n") if part.strip())
    mutant.after = " / ".join(part.strip() for part in after.split("\n") if part.strip()) or "(nothing)"
    return mutant


def plant_file(path, text):
    """Every distinct mutant of one file, with identifiers that do not depend on line numbers."""
    planter = Planter(path, text)
    seen, result, counts = set(), [], {}
    for mutant in planter.plant_all():
        mutated = mutant.apply(text)
        if mutated == text or mutated in seen:
            continue
        seen.add(mutated)
        describe(mutant, text)
        key = (mutant.kind, mutant.function, mutant.before, mutant.after)
        counts[key] = counts.get(key, 0) + 1
        digest = hashlib.sha1(repr(key + (counts[key], path)).encode()).hexdigest()[:10]
        mutant.ident = digest
        result.append(mutant)
    return result
