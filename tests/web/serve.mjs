// A small static file server for the web build, on the loopback address
// unless told otherwise.
// Used by the browser tests and by hand:
//   node tests/web/serve.mjs DIR [PORT [HOST]]   (PORT 0 or absent: any free port;
//                                                 HOST 0.0.0.0: every address, for a phone)
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.data': 'application/octet-stream', '.png': 'image/png', '.jpg': 'image/jpeg',
  '.ogg': 'audio/ogg', '.wav': 'audio/wav', '.css': 'text/css; charset=utf-8',
};

/// Serves the files under `root` on 127.0.0.1. Resolves to { url, close }
/// once it listens; the caller owns the server and closes it.
export function serve(root, port = 0, host = '127.0.0.1') {
  const base = path.resolve(root);
  const server = createServer(async (req, res) => {
    const urlPath = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let file = path.resolve(base, '.' + urlPath);
    // Nothing outside the served folder, however the path is spelled.
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      if ((await fs.stat(file)).isDirectory()) file = path.join(file, 'index.html');
      const { size } = await fs.stat(file);
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Content-Length': size,
        'Cache-Control': 'no-cache',
      });
      if (req.method === 'HEAD') return res.end();
      createReadStream(file).pipe(res);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const { port: bound } = server.address();
      resolve({ url: `http://${host}:${bound}/`, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir, port, host] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node tests/web/serve.mjs DIR [PORT [HOST]]');
    process.exit(2);
  }
  const { url } = await serve(dir, Number(port ?? 0), host ?? '127.0.0.1');
  console.log(`serving ${dir} on ${url}`);
}
