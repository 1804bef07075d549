#!/usr/bin/env python3
"""FTP server on 127.0.0.1 that requires TLS on control and data, for the results upload tests.

Usage: ftpspeer.py ROOT USER PASSWORD CERT KEY
Prints "PORT n", then "PUT\\t<path>" for every file received. ROOT holds the account's files.
Stops when standard input closes, or after two minutes at the latest.
"""
import os
import sys
import threading
import warnings

warnings.simplefilter("ignore")
try:
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
    from pyftpdlib.servers import FTPServer
except ImportError:
    print("the FTPS peer needs python3-pyftpdlib and python3-openssl (tools/dev.sh installs them)", flush=True)
    sys.exit(0)
import logging

logging.disable(logging.CRITICAL)
ROOT, USER, PASSWORD, CERT, KEY = sys.argv[1:6]


class DataHandler(TLS_DTPHandler):
    # The client finishes the data connection's TLS handshake before it sends STOR; the
    # library would take the early bytes for a hang-up and close the connection.
    def readable(self):
        if self._ssl_accepting or self._ssl_want_read:
            return True
        if not self._initialized and not self.receive:
            return False
        return super().readable()


class Handler(TLS_FTPHandler):
    dtp_handler = DataHandler

    def on_file_received(self, file):
        print("PUT\t" + os.path.relpath(file, ROOT), flush=True)


authorizer = DummyAuthorizer()
authorizer.add_user(USER, PASSWORD, ROOT, perm="elradfmw")
Handler.authorizer = authorizer
Handler.certfile = CERT
Handler.keyfile = KEY
Handler.tls_control_required = True
Handler.tls_data_required = True
Handler.auth_failed_timeout = 0
# The client resumes the control connection's TLS session on each data connection, which needs
# a session id context on the server.
Handler.get_ssl_context().set_session_id(b"ftpspeer")
server = FTPServer(("127.0.0.1", 0), Handler)
print("PORT %d" % server.socket.getsockname()[1], flush=True)


def stop_when_closed():
    sys.stdin.read()  # until the test closes it
    os._exit(0)


threading.Thread(target=stop_when_closed, daemon=True).start()
threading.Timer(120, lambda: os._exit(0)).start()
server.serve_forever(handle_exit=False)
