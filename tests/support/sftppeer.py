#!/usr/bin/env python3
"""SFTP server on 127.0.0.1 for the backup upload tests.

Usage: sftppeer.py ROOT USER PASSWORD
Prints "PORT n", then "HOSTKEY\\t<SHA256:...>" (the fingerprint the client pins), then
"PUT\\t<path>" for every file written. Accepts one password login; files land under ROOT.
Stops when standard input closes, or after two minutes at the latest.
"""
import sys
import threading
import warnings

warnings.simplefilter("ignore")
try:
    import asyncio
    import asyncssh
except ImportError:
    print("the SFTP peer needs python3-asyncssh (tools/dev.sh installs it)", flush=True)
    sys.exit(0)

ROOT, USER, PASSWORD = sys.argv[1], sys.argv[2], sys.argv[3]


class Server(asyncssh.SSHServer):
    def begin_auth(self, username):
        return True

    def password_auth_supported(self):
        return True

    def validate_password(self, username, password):
        return username == USER and password == PASSWORD


class Files(asyncssh.SFTPServer):
    def __init__(self, chan):
        super().__init__(chan, chroot=ROOT)

    def open(self, path, pflags, attrs):
        if pflags & asyncssh.FXF_WRITE:
            print("PUT\t" + path.decode("utf-8", "replace"), flush=True)
        return super().open(path, pflags, attrs)


async def main():
    key = asyncssh.generate_private_key("ecdsa-sha2-nistp256")
    server = await asyncssh.listen("127.0.0.1", 0, server_factory=Server, server_host_keys=[key],
                                   sftp_factory=Files, allow_scp=False)
    port = server.sockets[0].getsockname()[1]
    print("PORT %d" % port, flush=True)
    print("HOSTKEY\t" + key.get_fingerprint("sha256"), flush=True)
    loop = asyncio.get_running_loop()
    done = loop.create_future()

    def watch():
        sys.stdin.read()  # until the test closes it
        loop.call_soon_threadsafe(lambda: done.done() or done.set_result(None))

    threading.Thread(target=watch, daemon=True).start()
    try:
        await asyncio.wait_for(done, 120)
    except asyncio.TimeoutError:
        pass
    server.close()


asyncio.run(main())
