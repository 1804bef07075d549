#!/usr/bin/env python3
"""A live-link peer written apart from the program, standard library only.

It frames, compresses and parses on its own, so a fault that the program's client and server
share cannot hide here.

    linkpeer.py serve         answers requests by their action name; prints "PORT n" first and
                              stops when its standard input closes
    linkpeer.py drive PORT    sends the program's server a series of requests and prints one
                              line "case<TAB>outcome" per case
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


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "serve":
        serve()
    elif len(sys.argv) >= 3 and sys.argv[1] == "drive":
        drive(int(sys.argv[2]))
    else:
        sys.exit(__doc__)
