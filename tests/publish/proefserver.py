"""Test servers on 127.0.0.1 for the transfer tests, started and stopped by the tests themselves.

  proefserver.py ftp ROOT USER PASSWORD [CERT KEY]   FTP (with CERT/KEY: TLS required)
  proefserver.py https ROOT CERT KEY                 HTTPS serving ROOT

Prints "POORT <n>" once listening. A file NAME next to NAME.afbreken is served with a promised
length larger than what is sent, after which the connection is closed: a download that breaks off.
"""
import http.server
import os
import ssl
import sys


def ftp(root, user, password, cert=None, key=None):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
    from pyftpdlib.servers import FTPServer

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    if cert:
        handler = TLS_FTPHandler
        handler.certfile = cert
        handler.keyfile = key
        handler.tls_control_required = True
        handler.tls_data_required = True
        # Clients resume the control connection's TLS session on data connections, as real servers
        # demand; OpenSSL only allows that with a session id context.
        handler.get_ssl_context().set_session_id(b"tervalindo")
    else:
        handler = FTPHandler
    handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), handler)
    print("POORT", server.socket.getsockname()[1], flush=True)
    server.serve_forever()


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        pad = self.translate_path(self.path)
        if os.path.isfile(pad + ".afbreken"):
            with open(pad, "rb") as f:
                inhoud = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(inhoud) + 100000))
            self.end_headers()
            self.wfile.write(inhoud)
            self.wfile.flush()
            self.close_connection = True
            return
        super().do_GET()

    def log_message(self, *args):
        pass


def https(root, cert, key):
    os.chdir(root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("POORT", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    if sys.argv[1] == "ftp":
        ftp(*sys.argv[2:])
    else:
        https(*sys.argv[2:])
