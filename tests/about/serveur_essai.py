#!/usr/bin/python3
"""Servers of the update-check tests, on 127.0.0.1 and a free port.

    serveur_essai.py http RACINE      files of RACINE; /lent/... trickles a long file
    serveur_essai.py https RACINE CERTIFICAT CLE
    serveur_essai.py ftp RACINE       anonymous, read only
    serveur_essai.py muet             accepts connections and never answers

The first line written is "PORT n"; each HTTP request then writes "GET path".
"""
import functools
import http.server
import logging
import socket
import ssl
import sys
import time


def annoncer(port):
    print("PORT %d" % port, flush=True)


class Gestionnaire(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        print("GET " + self.path, flush=True)
        if self.path.startswith("/lent/"):
            self.envoyer_lentement()
            return
        super().do_GET()

    def envoyer_lentement(self):
        self.send_response(200)
        self.send_header("Content-Length", str(100 * 1000 * 1000))
        self.end_headers()
        try:
            while True:
                self.wfile.write(b"x" * 1000)
                self.wfile.flush()
                time.sleep(0.05)
        except OSError:
            pass


def http_serveur(racine, certificat=None, cle=None):
    serveur = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Gestionnaire, directory=racine))
    serveur.daemon_threads = True
    if certificat:
        contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        contexte.load_cert_chain(certificat, cle)
        serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)
    annoncer(serveur.server_address[1])
    serveur.serve_forever()


def ftp_serveur(racine):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
    logging.basicConfig(level=logging.ERROR)
    autorisations = DummyAuthorizer()
    autorisations.add_anonymous(racine)
    FTPHandler.authorizer = autorisations
    serveur = FTPServer(("127.0.0.1", 0), FTPHandler)
    annoncer(serveur.address[1])
    serveur.serve_forever()


def muet():
    ecoute = socket.socket()
    ecoute.bind(("127.0.0.1", 0))
    ecoute.listen(16)
    annoncer(ecoute.getsockname()[1])
    gardees = []
    while True:
        connexion, _ = ecoute.accept()
        gardees.append(connexion)


if __name__ == "__main__":
    genre = sys.argv[1]
    if genre == "http":
        http_serveur(sys.argv[2])
    elif genre == "https":
        http_serveur(sys.argv[2], sys.argv[3], sys.argv[4])
    elif genre == "ftp":
        ftp_serveur(sys.argv[2])
    else:
        muet()
