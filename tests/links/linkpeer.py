#!/usr/bin/env python3
"""A live-link peer written apart from the program, standard library only.

It frames, compresses and parses on its own, so a fault that the program's client and server
share cannot hide here.

    linkpeer.py serve         answers requests by their action name; prints "PORT n" first and
                              stops when its standard input closes
    linkpeer.py drive PORT    sends the program's server a series of requests and prints one
                              line "case<TAB>outcome" per case

The roles below print "PORT n" first (where they listen), then one line per event, fields
separated by tabs, and take commands on standard input, one a line; they stop when it closes.

    linkpeer.py controller    a court controller: answers the planner's requests ("GOT" lines),
                              reports finished matches and the TV state to the planner's server
    linkpeer.py tv            a TV display server: answers every request ("GOT" lines)
    linkpeer.py screen        a tournament TV screen: reads documents, never answers ("DOC" lines)
    linkpeer.py mc            a match-control program: sends the planner's server what it is told
"""

import gzip
import socket
import struct
import sys
import threading
import xml.etree.ElementTree as ET

GZIP_HEADER = bytes.fromhex("1f8b0800000000000000")
DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>\r\n'
TIMEOUT = 5.0


def read_exact(sock, count):
    data = b""
    while len(data) < count:
        piece = sock.recv(count - len(data))
        if not piece:
            raise EOFError("closed after %d of %d bytes" % (len(data), count))
        data += piece
    return data


def read_frame(sock):
    (count,) = struct.unpack(">I", read_exact(sock, 4))
    return read_exact(sock, count)


def frame(payload):
    return struct.pack(">I", len(payload)) + payload


def to_payload(text):
    return gzip.compress(text.encode("utf-8"), mtime=0) if text else b""


def from_payload(payload):
    return gzip.decompress(payload).decode("utf-8") if payload else ""


def check_payload(payload):
    """What is wrong with a payload the program wrote, or "ok"."""
    if not payload:
        return "ok"
    if payload[:10] != GZIP_HEADER:
        return "header " + payload[:10].hex()
    raw = gzip.decompress(payload)  # checks CRC-32 and length
    if raw.startswith(b"\xef\xbb\xbf"):
        return "byte-order mark"
    if not raw.decode("utf-8").startswith(DECLARATION):
        return "declaration"
    return "ok"


def same(a, b):
    return a is not None and a.lower() == b.lower()


def group(parent, gid):
    if parent is None:
        return None
    for child in parent:
        if same(child.tag, "GROUP") and same(child.get("ID") or child.get("id"), gid):
            return child
    return None


def item(parent, iid):
    if parent is None:
        return None
    for child in parent:
        if same(child.tag, "ITEM") and same(child.get("ID") or child.get("id"), iid):
            return child.text or ""
    return None


def parse(text):
    root = ET.fromstring(text)
    if not same(root.tag, "KORVELXML"):
        raise ValueError("root " + root.tag)
    return root


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def message(action, items="", header=""):
    return (DECLARATION + '<KORVELXML VERSION="1.0"><GROUP ID="Header"><GROUP ID="Version">'
            '<ITEM ID="Hi" TYPE="Integer">1</ITEM><ITEM ID="Lo" TYPE="Integer">1</ITEM></GROUP>'
            + header + '</GROUP><GROUP ID="Action"><ITEM ID="ID" TYPE="String">' + esc(action)
            + "</ITEM>" + items + "</GROUP></KORVELXML>")


def string_item(iid, value):
    return '<ITEM ID="%s" TYPE="String">%s</ITEM>' % (iid, esc(value)) if value else ""


def integer_item(iid, value):
    return '<ITEM ID="%s" TYPE="Integer">%d</ITEM>' % (iid, value)


# --- serve: the program's client talks to us ---


def reply_for(action, request, check):
    """The reply frame's bytes for a request, or None to stay silent."""
    text = item(group(request, "Action"), "Text") or ""
    if action == "ECHO":
        body = (string_item("Action", action) + integer_item("Result", 1) + string_item("Echo", text)
                + string_item("Check", check))
        return frame(to_payload(message("REPLY", body)))
    if action == "LOWER":
        return frame(to_payload(message("reply", string_item("Action", action) + integer_item("Result", 1))))
    if action == "FAIL":
        body = string_item("Action", action) + integer_item("Result", 2) + string_item("Message", "Tournament not defined")
        return frame(to_payload(message("REPLY", body)))
    if action == "NOACTION":
        return frame(to_payload(DECLARATION + '<KORVELXML VERSION="1.0"><GROUP ID="Header" /></KORVELXML>'))
    if action == "EMPTY":
        return frame(b"")
    if action == "NOTXML":
        return frame(to_payload("hello"))
    if action == "GARBAGE":
        return frame(b"not gzip at all")
    if action == "BADCRC":
        payload = bytearray(to_payload(message("REPLY", integer_item("Result", 1))))
        payload[-8] ^= 0x01
        return frame(bytes(payload))
    return None


def serve_connection(conn):
    with conn:
        conn.settimeout(30)
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            payload = read_frame(conn)
            check = check_payload(payload)
            request = parse(from_payload(payload))
        except Exception:
            return
        action = item(group(request, "Action"), "ID") or ""
        if action == "SILENT":
            while conn.recv(4096):
                pass
            return
        if action == "HALF":
            whole = frame(to_payload(message("REPLY", integer_item("Result", 1))))
            conn.sendall(whole[: len(whole) // 2])
            return
        if action == "HUGE":
            conn.sendall(struct.pack(">I", 0x01000001) + b"\x1f\x8b")
            while conn.recv(4096):
                pass
            return
        if action == "BYTEWISE":
            for byte in frame(to_payload(message("REPLY", string_item("Action", action) + integer_item("Result", 1)))):
                conn.sendall(bytes([byte]))
            return
        data = reply_for(action, request, check)
        if data is not None:
            conn.sendall(data)


def serve():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print("PORT %d" % listener.getsockname()[1], flush=True)

    def accept():
        while True:
            conn, _ = listener.accept()
            threading.Thread(target=serve_connection, args=(conn,), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()
    sys.stdin.read()  # the test closes our input when it is done


# --- drive: we talk to the program's server ---


class Conn:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def send(self, text):
        self.sock.sendall(frame(to_payload(text)))

    def reply(self):
        payload = read_frame(self.sock)
        check = check_payload(payload)
        if check != "ok":
            raise ValueError(check)
        return parse(from_payload(payload))

    def close(self):
        self.sock.close()


def request(action, text="", extra="", header=""):
    return message(action, string_item("Text", text) + extra, header)


def summary(reply, *ids):
    action = group(reply, "Action")
    return "|".join(str(item(action, i)) for i in ("ID",) + ids)


def case_plain(port):
    c = Conn(port)
    c.send(request("PING", "Grüße <&>"))
    reply = c.reply()
    mine = c.sock.getsockname()[1]
    peer_port = item(group(reply, "Action"), "PeerPort")
    c.close()
    return summary(reply, "Action", "Result", "Echo", "PeerIP") + "|own port:" + str(peer_port == str(mine))


def case_casing(port):
    c = Conn(port)
    c.send(DECLARATION + '<KORVELXML VERSION="1.0"><GROUP ID="HEADER" /><GROUP ID="ACTION">'
           '<ITEM ID="ID" TYPE="String">MATCHFINISHED</ITEM><GROUP ID="COURT">'
           '<ITEM ID="CODE" TYPE="String">C7</ITEM></GROUP></GROUP></KORVELXML>')
    return summary(c.reply(), "Result", "CourtCode")


def case_spoofed_peer(port):
    c = Conn(port)
    c.send(request("PING", header='<GROUP ID="Peer">' + string_item("IP", "6.6.6.6") + integer_item("Port", 1) + "</GROUP>"))
    return summary(c.reply(), "PeerIP")


def case_kept(port):
    c = Conn(port)
    out = []
    for text in ("first", "second"):
        c.send(request("PING", text))
        reply = c.reply()
        out.append(item(group(reply, "Action"), "Echo"))
        out.append(item(group(reply, "Action"), "PeerPort") == str(c.sock.getsockname()[1]))
    c.close()
    return "|".join(str(x) for x in out)


def case_bytewise(port):
    c = Conn(port)
    for byte in frame(to_payload(request("PING", "slow"))):
        c.sock.sendall(bytes([byte]))
    return summary(c.reply(), "Echo")


def case_midclose(port):
    c = Conn(port)
    whole = frame(to_payload(request("CUT")))
    c.sock.sendall(whole[: len(whole) // 2])
    c.close()
    return "then " + case_plain_short(port)


def case_plain_short(port):
    c = Conn(port)
    c.send(request("PING", "after"))
    return summary(c.reply(), "Echo")


def case_oversize(port):
    c = Conn(port)
    c.sock.sendall(struct.pack(">I", 0x01000001) + b"\x1f\x8b\x08")
    try:
        data = c.sock.recv(4096)
        return "closed" if data == b"" else "answered"
    except ConnectionResetError:
        return "closed"
    except socket.timeout:
        return "left open"


def case_skipped(port, first):
    c = Conn(port)
    c.sock.sendall(first)
    c.send(request("PING", "second"))
    return summary(c.reply(), "Echo")


def case_noaction(port):
    c = Conn(port)
    c.send(DECLARATION + '<KORVELXML VERSION="1.0"><GROUP ID="Header" /></KORVELXML>')
    return summary(c.reply(), "Action", "Result")


def case_fail(port):
    c = Conn(port)
    c.send(request("FAIL"))
    return summary(c.reply(), "Action", "Result", "Message")


def case_udp(port):
    u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    u.bind(("127.0.0.1", 0))
    u.sendto(to_payload(request("UDPPING")), ("127.0.0.1", port))
    u.settimeout(0.3)
    try:
        u.recvfrom(65536)
        return "answered"
    except socket.timeout:
        return "no datagram back"


def drive(port):
    cases = [
        ("plain", lambda: case_plain(port)),
        ("casing", lambda: case_casing(port)),
        ("spoofed peer", lambda: case_spoofed_peer(port)),
        ("kept", lambda: case_kept(port)),
        ("bytewise", lambda: case_bytewise(port)),
        ("closed mid-frame", lambda: case_midclose(port)),
        ("oversize count", lambda: case_oversize(port)),
        ("not XML", lambda: case_skipped(port, frame(to_payload("hello")))),
        ("not gzip", lambda: case_skipped(port, frame(b"plain bytes"))),
        ("count 0", lambda: case_skipped(port, frame(b""))),
        ("no action", lambda: case_noaction(port)),
        ("handler fails", lambda: case_fail(port)),
        ("udp", lambda: case_udp(port)),
    ]
    for name, run in cases:
        try:
            outcome = run()
        except Exception as e:  # a failure is an outcome the test compares
            outcome = "error: %s: %s" % (type(e).__name__, e)
        print("%s\t%s" % (name, outcome), flush=True)


# --- the roles: a court controller, a TV server, a screen, a match-control program ---

OUT_LOCK = threading.Lock()


def emit(*fields):
    with OUT_LOCK:
        print("\t".join(str(f) for f in fields), flush=True)


def items_of(group):
    """The group's items as (ID, text) in document order."""
    return [(c.get("ID"), c.text or "") for c in group if same(c.tag, "ITEM")]


def groups_of(group):
    return [c for c in group if same(c.tag, "GROUP")]


def child_ids(group):
    """A list group's records by their first identifying item."""
    out = []
    for rec in groups_of(group):
        for key in ("ID", "MemberID", "TeamID", "Code"):
            value = item(rec, key)
            if value is not None:
                out.append(value)
                break
    return out


def listen():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    return listener


def serve_role(listener, handle):
    print("PORT %d" % listener.getsockname()[1], flush=True)

    def accept():
        while True:
            try:
                conn, _ = listener.accept()
            except OSError:
                return
            threading.Thread(target=handle, args=(conn,), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()


def reply_message(action, body=""):
    return message("REPLY", string_item("Action", action) + body)


def exchange(port, text, timeout=TIMEOUT):
    """Sends one request to the planner and gives the parsed reply, or the reason there is none."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as sock:
        sock.sendall(frame(to_payload(text)))
        try:
            payload = read_frame(sock)
        except (EOFError, ConnectionResetError):
            return None, "closed"
        except socket.timeout:
            return None, "no reply"
    check = check_payload(payload)
    if check != "ok":
        return None, check
    text = from_payload(payload)
    if not text:
        return None, "empty"
    return parse(text), "ok"


def reply_summary(reply):
    action = group(reply, "Action")
    return "|".join(str(item(action, i)) for i in ("ID", "Action", "Result", "Message"))


# controller


class Controller:
    def __init__(self):
        self.release = threading.Event()
        self.release.set()
        self.courts = {}  # court code -> the last court group the planner sent for it
        self.defined = []  # (id, name) of the defined tournament's courts
        self.name = ""

    def detail(self, action, act):
        if action in ("REGISTER", "UNREGISTER"):
            client = group(act, "Client")
            power = group(client, "Power")
            return "name=%s ip=%s port=%s sport=%s type=%s power=%s" % (
                item(client, "Name"), item(client, "IP"), item(client, "Port"), item(client, "SportID"),
                item(client, "TypeID"), item(power, "PowerTypeID"))
        if action == "DEFINETOURNAMENT":
            t = group(act, "Tournament")
            courts = groups_of(group(t, "Courts"))
            return "id=%s code=%s name=%s sport=%s courts=%s" % (
                item(t, "ID"), item(t, "Code"), item(t, "Name"), item(t, "SportID"),
                ",".join("%s:%s" % (item(c, "ID"), item(c, "Name")) for c in courts))
        if action == "GETCOURTLIST":
            return "code=%s" % item(act, "TournamentCode")
        if action in ("CLEARCOURT", "SETMATCHONCOURT", "SETMATCHWALKOVER"):
            court = group(act, "Court")
            text = "court=%s/%s match=%s" % (item(court, "ID"), item(court, "Code"), item(court, "MatchID"))
            if action == "SETMATCHONCOURT":
                text = "override=%s " % item(act, "OverrideInUse") + text
            if action == "SETMATCHWALKOVER":
                text += " name=%s winner=%s status=%s" % (
                    item(court, "Name"), item(court, "Winner"), item(court, "WinnerScoreStatus"))
            return text
        if action == "SETMATCHESONCOURT":
            courts = group(act, "Courts")
            listed = "none" if courts is None else ",".join(
                "%s:%s" % (item(c, "ID"), item(c, "MatchID")) for c in groups_of(courts))
            return "override=%s courts=%s" % (item(act, "OverrideInUse"), listed)
        if action == "UPDATEMATCHINFO":
            court = group(act, "Court")
            return "code=%s match=%s official1=%s" % (
                item(court, "Code"), item(court, "MatchID"), item(group(court, "Official1"), "Lastname"))
        return ""

    def keep_courts(self, action, act):
        found = []
        if action == "SETMATCHONCOURT":
            found = [group(act, "Court")]
        elif action == "SETMATCHESONCOURT":
            found = groups_of(group(act, "Courts")) if group(act, "Courts") is not None else []
        for court in found:
            if court is not None and item(court, "Code"):
                self.courts[item(court, "Code")] = court

    def answer(self, action, act):
        ok = string_item("Action", action) + integer_item("Result", 1)
        if action == "REGISTER":
            return reply_message(action, integer_item("Result", 1) + string_item("Code", "CC-7"))
        if action == "DEFINETOURNAMENT":
            t = group(act, "Tournament")
            self.name = item(t, "Name") or ""
            self.defined = [(item(c, "ID"), item(c, "Name")) for c in groups_of(group(t, "Courts"))]
            codes = {"unpublished": 1, "locked": 2, "seven": 7}
            if self.name == "noreply":
                return None
            if self.name == "nocode":
                return reply_message(action, integer_item("Result", 2))
            if self.name in codes:
                return reply_message(action, integer_item("Result", 2) + integer_item("ResultCode", codes[self.name]))
            return reply_message(action, integer_item("Result", 1))
        if action == "GETCOURTLIST":
            if self.name == "nocourts":
                return reply_message(action, integer_item("Result", 1))
            courts = "".join('<GROUP ID="Court">' + integer_item("ID", int(i)) + string_item("Code", "C" + i)
                             + string_item("Name", n) + "</GROUP>" for i, n in self.defined)
            return reply_message(action, integer_item("Result", 1) + '<GROUP ID="Courts">' + courts + "</GROUP>")
        return message("REPLY", ok)

    def handle(self, conn):
        with conn:
            conn.settimeout(60)
            while True:
                try:
                    payload = read_frame(conn)
                    request = parse(from_payload(payload))
                except Exception:
                    return
                act = group(request, "Action")
                action = item(act, "ID") or ""
                # Kept before the line is printed: a test that reads the line may report the
                # court's match finished at once, and the report is built from the kept court.
                self.keep_courts(action, act)
                emit("GOT", action, self.detail(action, act))
                self.release.wait()
                text = self.answer(action, act)
                if text is None:
                    return
                conn.sendall(frame(to_payload(text)))

    def finished_court(self, code, winner, kind, spec, lower):
        kept = self.courts.get(code)
        court = ET.fromstring(ET.tostring(kept)) if kept is not None else ET.Element("GROUP")
        court.set("ID", "Court" if lower else "COURT")
        for child in list(court):
            if same(child.tag, "ITEM") and (same(child.get("ID"), "Winner") or same(child.get("ID"), "Code")):
                court.remove(child)
            if same(child.tag, "GROUP") and same(child.get("ID"), "Sets"):
                court.remove(child)
        ET.SubElement(court, "ITEM", {"ID": "Code" if lower else "CODE", "TYPE": "String"}).text = code
        ET.SubElement(court, "ITEM", {"ID": "Winner", "TYPE": "Integer"}).text = winner
        sets = ET.SubElement(court, "GROUP", {"ID": "Sets"})

        def add_game(games, t1, t2, score):
            g = ET.SubElement(games, "GROUP", {"ID": "Game"})
            ET.SubElement(g, "ITEM", {"ID": "T1", "TYPE": "Integer"}).text = t1
            ET.SubElement(g, "ITEM", {"ID": "T2", "TYPE": "Integer"}).text = t2
            scores = ET.SubElement(g, "GROUP", {"ID": "Scores"})
            if score:
                s = ET.SubElement(scores, "GROUP", {"ID": "Score"})
                ET.SubElement(s, "ITEM", {"ID": "T1", "TYPE": "Integer"}).text = score[0]
                ET.SubElement(s, "ITEM", {"ID": "T2", "TYPE": "Integer"}).text = score[1]

        if kind == "tennis":
            # one set a comma; "7-6:7-5": the set's games, then its last game's last point score
            for part in spec.split(","):
                games_text, _, last = part.partition(":")
                t1, t2 = games_text.split("-")
                st = ET.SubElement(sets, "GROUP", {"ID": "Set"})
                games = ET.SubElement(st, "GROUP", {"ID": "Games"})
                add_game(games, t1, t2, last.split("-") if last else None)
        else:
            # one match set whose games are the sets: "11-9,8-11"
            st = ET.SubElement(sets, "GROUP", {"ID": "Set"})
            games = ET.SubElement(st, "GROUP", {"ID": "Games"})
            for part in spec.split(","):
                a, b = part.split("-")
                add_game(games, "0", "0", (a, b))
        return ET.tostring(court, encoding="unicode")

    def command(self, words):
        # Each says when it holds, so a test sends its request only once it will be held.
        if words[0] == "hold":
            self.release.clear()
            emit("HOLDING")
        elif words[0] == "release":
            self.release.set()
            emit("RELEASED")
        elif words[0] == "finish":
            # finish PORT CODE WINNER tennis|games SPEC [lower]
            port, code, winner, kind, spec = int(words[1]), words[2], words[3], words[4], words[5]
            lower = len(words) > 6 and words[6] == "lower"
            court = self.finished_court(code, winner, kind, spec, lower)
            reply, why = exchange(port, message("MATCHFINISHED", court))
            emit("SENT", "MATCHFINISHED", reply_summary(reply) if reply is not None else why)
        elif words[0] == "tvstate":
            # tvstate PORT STATE IP SERVERPORT
            port = int(words[1])
            server = ('<GROUP ID="SERVER">' + integer_item("State", int(words[2])) + string_item("ServerIP", words[3])
                      + integer_item("ServerPort", int(words[4])) + "</GROUP>")
            reply, why = exchange(port, message("SETTVSERVERSTATE", server))
            emit("SENT", "SETTVSERVERSTATE", reply_summary(reply) if reply is not None else why)


def controller():
    c = Controller()
    serve_role(listen(), c.handle)
    for line in sys.stdin:
        words = line.split()
        if words:
            try:
                c.command(words)
            except Exception as e:
                emit("ERROR", "%s: %s" % (type(e).__name__, e))


# TV server


def tv_detail(act):
    parts = ["items=" + ",".join("%s:%s" % (i, v) for i, v in items_of(act) if i != "ID")]
    for g in groups_of(act):
        parts.append("%s=%s" % (g.get("ID"), ",".join(child_ids(g)) if groups_of(g) else
                                ",".join("%s:%s" % (i, v) for i, v in items_of(g))))
    return " ".join(parts)


def answer_once(describe, result):
    """A handler that answers one request per connection, printing it with describe(Action group)."""
    def handle(conn):
        with conn:
            conn.settimeout(60)
            try:
                request = parse(from_payload(read_frame(conn)))
            except Exception:
                return
            act = group(request, "Action")
            action = item(act, "ID") or ""
            emit("GOT", action, describe(act))
            conn.sendall(frame(to_payload(reply_message(action, integer_item("Result", result())))))
    return handle


def tv():
    mode = {"answer": "ok"}
    serve_role(listen(), answer_once(tv_detail, lambda: 1 if mode["answer"] == "ok" else 2))
    for line in sys.stdin:
        words = line.split()
        if words and words[0] in ("ok", "fail"):
            mode["answer"] = words[0]
            emit("MODE", words[0])


# screen


def screen():
    def handle(conn):
        with conn:
            conn.settimeout(30)
            try:
                payload = read_frame(conn)
            except Exception as e:
                emit("BROKEN", type(e).__name__)
                return
            raw = gzip.decompress(payload)
            bom = raw.startswith(b"\xef\xbb\xbf")
            text = raw.decode("utf-8-sig")
            try:
                root = ET.fromstring(text)
            except ET.ParseError as e:
                emit("BADXML", str(e))
                return
            attrs = ";".join("%s=%s" % (k, v) for k, v in root.attrib.items())
            if root.tag == "COMMAND":
                emit("DOC", root.tag, attrs, "bom=%s" % bom)
                return
            counts = []
            matches = root.find("MATCHES")
            for part in ("ONCOURT", "FINISHED", "SCHEDULED"):
                node = matches.find(part) if matches is not None else None
                counts.append("%s:%d" % (part, 0 if node is None else len(node)))
            events = root.find("EVENTS")
            counts.append("EVENTS:%d" % (0 if events is None else len(events)))
            views = root.find("KORVELDRAWS")
            counts.append("KORVELDRAWS:%d" % (0 if views is None else len(views)))
            counts.append("OOPS:%d" % len(root.findall("OOPS")))
            counts.append("SHOW0_0:%s" % (root.find("SETTINGS/SHOW0_0") is not None))
            emit("DOC", root.tag, attrs, "bom=%s" % bom, " ".join(counts))

    serve_role(listen(), handle)
    sys.stdin.read()


# match-control program


def mc_summary(reply):
    """The reply's Action items, then the groups below Result/Tournament with their record ids."""
    out = reply_summary(reply)
    header = group(reply, "Header")
    act = group(reply, "Action")
    out += "|password:%s" % (item(act, "Password") is not None)
    result = group(group(reply, "Result"), "Tournament")
    if result is not None:
        out += "|" + " ".join("%s=%s" % (g.get("ID"), ",".join(child_ids(g))) for g in groups_of(result))
    return out


def mc():
    import json

    # The planner's own requests to the match-control program are acknowledged.
    serve_role(listen(), answer_once(
        lambda act: "password=%s unicode=%s" % (item(act, "Password"), item(act, "Unicode")), lambda: 1))
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            # {"port": n, "action": ..., "password": ..., "unicode": ..., "update": "<xml>",
            #  "raw": "hex of a whole frame", "dump": true}
            cmd = json.loads(line)
            port = cmd["port"]
            if "raw" in cmd:
                with socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT) as sock:
                    sock.sendall(bytes.fromhex(cmd["raw"]))
                    try:
                        data = sock.recv(4096)
                        emit("RAW", "closed" if data == b"" else "answered %d bytes" % len(data))
                    except ConnectionResetError:
                        emit("RAW", "closed")
                    except socket.timeout:
                        emit("RAW", "left open")
                continue
            body = string_item("Password", cmd.get("password", "")) + string_item("Unicode", cmd.get("unicode", ""))
            text = message(cmd["action"], body)
            if "update" in cmd:
                text = text.replace("</KORVELXML>", '<GROUP ID="Update"><GROUP ID="Tournament">' + cmd["update"]
                                    + "</GROUP></GROUP></KORVELXML>")
            reply, why = exchange(port, text)
            if reply is None:
                emit("REPLY", why)
            else:
                emit("REPLY", mc_summary(reply))
                if cmd.get("dump"):
                    emit("XML", ET.tostring(reply, encoding="unicode").replace("\n", " "))
        except Exception as e:
            emit("ERROR", "%s: %s" % (type(e).__name__, e))


ROLES = {"controller": controller, "tv": tv, "screen": screen, "mc": mc}

if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "serve":
        serve()
    elif len(sys.argv) >= 3 and sys.argv[1] == "drive":
        drive(int(sys.argv[2]))
    elif len(sys.argv) >= 2 and sys.argv[1] in ROLES:
        ROLES[sys.argv[1]]()
    else:
        sys.exit(__doc__)
