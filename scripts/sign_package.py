#!/usr/bin/env python3
"""Signs update packages for the program's update folder (needs python3-cryptography).

  sign_package.py KEY.pem PACKAGE...   writes PACKAGE.sig beside each package
  sign_package.py --public KEY.pem     prints the key's public half for KAVRIN_UPDATE_PUBLIC_KEY
  sign_package.py --new KEY.pem        makes a new key (kept private: mode 600) and prints its public half

A signature is ECDSA P-256 over the SHA-256 of the package's bytes, stored as r and s,
32 bytes each, big-endian (64 bytes). The public half is 128 hex digits of X and Y.
"""
import os
import sys

from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.asymmetric.utils import decode_dss_signature


def load_key(path):
    with open(path, "rb") as f:
        key = serialization.load_pem_private_key(f.read(), password=None)
    if not isinstance(key, ec.EllipticCurvePrivateKey) or key.curve.name != "secp256r1":
        raise SystemExit("%s: not a P-256 key" % path)
    return key


def public_hex(key):
    numbers = key.public_key().public_numbers()
    return (numbers.x.to_bytes(32, "big") + numbers.y.to_bytes(32, "big")).hex()


def sign(key, data):
    r, s = decode_dss_signature(key.sign(data, ec.ECDSA(hashes.SHA256())))
    return r.to_bytes(32, "big") + s.to_bytes(32, "big")


def sign_file(key, path):
    with open(path, "rb") as f:
        signature = sign(key, f.read())
    with open(path + ".sig", "wb") as f:
        f.write(signature)


def new_key(path):
    key = ec.generate_private_key(ec.SECP256R1())
    pem = key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                            serialization.NoEncryption())
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(fd, "wb") as f:
        f.write(pem)
    return key


def main(args):
    if len(args) == 2 and args[0] == "--public":
        print(public_hex(load_key(args[1])))
    elif len(args) == 2 and args[0] == "--new":
        print(public_hex(new_key(args[1])))
    elif len(args) >= 2 and not args[0].startswith("--"):
        key = load_key(args[0])
        for path in args[1:]:
            sign_file(key, path)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
