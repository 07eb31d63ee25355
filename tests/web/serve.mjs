// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Serves a folder on 127.0.0.1 only: the web build for a browser on this
// machine (scripts/web --serve) and for the page tests.
//   node tests/web/serve.mjs DIR [PORT]
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wav': 'audio/wav',
  '.opus': 'audio/ogg; codecs=opus',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
};

// Answers the server once it listens; port 0 picks a free one. `dir` may be
// a function that names the folder anew for each request (a test switches
// the site to a new version under a running page); `onServe(path, bytes)`
// hears of each file served.
export function serve(dir, port = 0, {onServe} = {}) {
  const server = createServer((request, response) => {
    const root = resolve(typeof dir === 'function' ? dir() : dir);
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const {size, mtimeMs} = statSync(file);
      // As a static host answers: the browser asks again each time and is
      // told "not modified" for a file it holds.
      const etag = `"${size}-${Math.floor(mtimeMs)}"`;
      if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, {'ETag': etag, 'Cache-Control': 'no-cache'}).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': size,
        'Cache-Control': 'no-cache',
        'ETag': etag,
      });
      onServe?.(path, size);
      createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
    }
  });
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir = 'build/web', port = '8080'] = process.argv.slice(2);
  const server = await serve(dir, Number(port));
  console.log(`Serving ${dir} on http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
}
